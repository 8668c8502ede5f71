#pragma once

#include "singles/CountedSingles.h"

#include <QString>

#include <deque>

// The changes of the list that 元に戻す and やり直し go back and forth over,
// and the position at which the list matches its file. A step holds what
// was on its other side: undoing or redoing it exchanges that with what the
// list is now, so one step serves both ways. A step that came with another
// file (開く, 新規作成, an import that replaced the list) holds that file's
// name and saved position too. The oldest steps go first when more than
// MaxSteps are held or they hold more than MaxBytes.
class SingleListHistory
{
public:
    static constexpr int MaxSteps = 20;
    static constexpr qint64 MaxBytes = 200LL * 1024 * 1024;

    struct Step
    {
        enum Kind { SetSingle, Append, RemoveLast, WholeList };
        Kind kind = WholeList;
        qint32 index = 0;           // SetSingle: the single changed
        qint32 code = 0;            // SetSingle: the other code; Append, RemoveLast: the code
        CountedSingles list{};      // WholeList: the other list
        bool withFile = false;      // WholeList: the other list came with the file below
        QString file{};
        int savedAt = -1;           // that file's saved position
        bool fileLines = false;     // WholeList: the other list's positions were its file's lines

        qint64 bytes() const;
    };

    // A new change: what could be redone is dropped. A step with a file
    // keeps the old file's saved position; the new list matches its file.
    void push(Step step);
    bool canUndo() const { return m_done > 0; }
    bool canRedo() const { return m_done < int(m_steps.size()); }
    // The step to exchange with the list, the position moved past it; null
    // when there is none.
    Step *takeUndo();
    Step *takeRedo();

    bool atSaved() const { return m_savedAt == m_done; }
    void markSaved() { m_savedAt = m_done; }
    // A step that came with a file brings back that file's saved position.
    void exchangeSavedAt(int &other) { std::swap(m_savedAt, other); }
    // A save writes the list in its order now: no list a step holds stands
    // in the order of the file any more.
    void forgetFileLines();

    int stepCount() const { return int(m_steps.size()); }
    qint64 heldBytes() const { return m_bytes; }

private:
    void dropOldest();

    std::deque<Step> m_steps;
    int m_done = 0;
    int m_savedAt = 0;
    qint64 m_bytes = 0;
};
