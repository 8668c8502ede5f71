#pragma once

#include "evaluation/EvaluationTables.h"
#include "singles/CountedSingles.h"
#include "singles/SingleListHistory.h"

#include <QList>
#include <QObject>
#include <QString>

#include <vector>

// The user's list of singles with its single frame and the file it was
// opened from or saved to: the one copy that the pages, the files and the
// commands read. Whole-list replacements come from the commands; single
// edits come from the singles page and are refused while the list is locked
// (a long operation runs) or when they name no single of the list. Every
// change is told at once and can be undone.
class SingleListStore : public QObject
{
    Q_OBJECT

public:
    explicit SingleListStore(QObject *parent = nullptr);

    qint32 count() const { return qint32(m_codes.size()); }
    // Shared, not copied: a copy taken now stays as it is whatever the list becomes.
    const QList<qint32> &codes() const { return m_codes; }
    const MarkCounts &frame() const { return m_frame; }
    // Handed with the frame to the count tables; never set.
    const MatchFlags &visible() const { return m_visible; }
    // Changes with every change of the list, so that work on the whole list
    // is done once per change.
    quint64 generation() const { return m_generation; }

    // The list and its recounted frame; the file stays. The list is taken
    // as reordered: its positions are no longer the lines of its file.
    void replace(const QList<qint32> &codes);
    void replaceCounted(const CountedSingles &counted);
    // A list that comes with its file (開く), or with none (新規作成, an
    // import that replaces the list): it matches that file.
    void replaceWithFile(const CountedSingles &counted, const QString &file);
    void clear() { replaceWithFile({}, QString()); }

    QString file() const { return m_file; }
    // The list was written to file, which it names from now on.
    void markSaved(const QString &file);
    // The position of every single (from 1) is its line in the file: true
    // for a list opened, new or saved; false after a whole-list replacement
    // (a sort, duplicates removed, deleted singles). Single edits and
    // appended singles keep it.
    bool positionsAreFileLines() const { return m_fileLines; }
    // The list differs from its file or, with no file, holds singles.
    bool modified() const { return m_file.isEmpty() ? !m_codes.isEmpty() : !m_history.atSaved(); }

    // 元に戻す and やり直し: false, and nothing changed, while locked or
    // when there is no step that way.
    bool canUndo() const { return !m_locked && m_history.canUndo(); }
    bool canRedo() const { return !m_locked && m_history.canRedo(); }
    bool undo();
    bool redo();
    const SingleListHistory &history() const { return m_history; }

    bool locked() const { return m_locked; }
    void setLocked(bool locked) { m_locked = locked; }
    // False, and nothing changed, while locked, outside the list or for a
    // code that is no single.
    bool setAt(qint32 index, qint32 code);
    bool append(qint32 code);
    // Removes the singles whose flag is set (one flag per single); false
    // while locked or when the flags do not match the list.
    bool removeSelected(const std::vector<bool> &selected);

Q_SIGNALS:
    void valueChanged(qint32 index, qint32 code);
    void changeCount(qint32 count);
    void changeFrame(const MarkCounts &frame);
    // The file, whether the list differs from it, or what can be undone changed.
    void documentChange();

private:
    static void addToFrame(MarkCounts &frame, qint32 code, int delta);
    void setCode(qint32 index, qint32 code);
    void appendCode(qint32 code);
    qint32 removeLastCode();
    void countChanged();
    void changed();
    void exchange(SingleListHistory::Step &step);
    void exchangeList(CountedSingles &other);
    void record(SingleListHistory::Step step);

    QList<qint32> m_codes;
    MarkCounts m_frame{};
    QString m_file;
    SingleListHistory m_history;
    MatchFlags m_visible{};
    quint64 m_generation = 0;
    bool m_locked = false;
    bool m_fileLines = true;
};
