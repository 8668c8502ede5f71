#include "singles/SingleListStore.h"

#include "lottery/SingleCode.h"

#include <array>

SingleListStore::SingleListStore(QObject *parent)
    : QObject(parent)
{
}

void SingleListStore::replace(const QList<qint32> &codes)
{
    replaceCounted(CountedSingles::of(codes));
}

void SingleListStore::replaceCounted(const CountedSingles &counted)
{
    CountedSingles other = counted;
    exchangeList(other);
    const bool fileLines = std::exchange(m_fileLines, false);
    record({.kind = SingleListHistory::Step::WholeList, .list = std::move(other), .fileLines = fileLines});
}

void SingleListStore::replaceWithFile(const CountedSingles &counted, const QString &file)
{
    SingleListHistory::Step step{.kind = SingleListHistory::Step::WholeList, .list = counted, .withFile = true};
    exchangeList(step.list);
    step.file = std::exchange(m_file, file);
    step.fileLines = std::exchange(m_fileLines, true);
    record(std::move(step));
}

void SingleListStore::markSaved(const QString &file)
{
    m_file = file;
    m_history.markSaved();
    m_fileLines = true;
    m_history.forgetFileLines();
    Q_EMIT documentChange();
}

bool SingleListStore::undo()
{
    SingleListHistory::Step *step = m_locked ? nullptr : m_history.takeUndo();
    if (step)
        exchange(*step);
    return step != nullptr;
}

bool SingleListStore::redo()
{
    SingleListHistory::Step *step = m_locked ? nullptr : m_history.takeRedo();
    if (step)
        exchange(*step);
    return step != nullptr;
}

// Undoing and redoing are one exchange: the list takes what the step held,
// the step keeps what the list was.
void SingleListStore::exchange(SingleListHistory::Step &step)
{
    using Step = SingleListHistory::Step;
    switch (step.kind) {
    case Step::SetSingle: {
        const qint32 code = std::exchange(step.code, m_codes.at(step.index));
        setCode(step.index, code);
        break;
    }
    case Step::Append:
        appendCode(step.code);
        step.kind = Step::RemoveLast;
        break;
    case Step::RemoveLast:
        step.code = removeLastCode();
        step.kind = Step::Append;
        break;
    case Step::WholeList:
        exchangeList(step.list);
        std::swap(m_fileLines, step.fileLines);
        if (step.withFile) {
            std::swap(m_file, step.file);
            m_history.exchangeSavedAt(step.savedAt);
        }
        break;
    }
    Q_EMIT documentChange();
}

void SingleListStore::exchangeList(CountedSingles &other)
{
    std::swap(m_codes, other.codes);
    std::swap(m_frame, other.frame);
    countChanged();
}

void SingleListStore::record(SingleListHistory::Step step)
{
    m_history.push(std::move(step));
    Q_EMIT documentChange();
}

bool SingleListStore::setAt(qint32 index, qint32 code)
{
    if (m_locked || index < 0 || index >= count() || !SingleCode::isValidCode(code))
        return false;
    const qint32 old = m_codes.at(index);
    setCode(index, code);
    record({.kind = SingleListHistory::Step::SetSingle, .index = index, .code = old});
    return true;
}

bool SingleListStore::append(qint32 code)
{
    if (m_locked || !SingleCode::isValidCode(code))
        return false;
    appendCode(code);
    record({.kind = SingleListHistory::Step::RemoveLast, .code = code});
    return true;
}

bool SingleListStore::removeSelected(const std::vector<bool> &selected)
{
    if (m_locked || selected.size() != std::size_t(count()))
        return false;
    CountedSingles kept{{}, m_frame};
    kept.codes.reserve(count());
    for (qint32 index = 0; index < count(); ++index) {
        if (selected[std::size_t(index)])
            addToFrame(kept.frame, m_codes.at(index), -1);
        else
            kept.codes.append(m_codes.at(index));
    }
    replaceCounted(kept);
    return true;
}

void SingleListStore::setCode(qint32 index, qint32 code)
{
    addToFrame(m_frame, m_codes.at(index), -1);
    m_codes[index] = code;
    addToFrame(m_frame, code, +1);
    changed();
    Q_EMIT valueChanged(index, code);
    Q_EMIT changeFrame(m_frame);
}

void SingleListStore::appendCode(qint32 code)
{
    m_codes.append(code);
    addToFrame(m_frame, code, +1);
    countChanged();
}

qint32 SingleListStore::removeLastCode()
{
    const qint32 code = m_codes.takeLast();
    addToFrame(m_frame, code, -1);
    countChanged();
    return code;
}

void SingleListStore::countChanged()
{
    changed();
    Q_EMIT changeCount(count());
    Q_EMIT changeFrame(m_frame);
}
void SingleListStore::addToFrame(MarkCounts &frame, qint32 code, int delta)
{
    if (!SingleCode::isValidCode(code))
        return;
    std::array<qint32, SingleCode::MatchCount> marks{};
    SingleCode().codeToInts(code, marks);
    for (int match = 0; match < SingleCode::MatchCount; ++match)
        frame[std::size_t(marks[std::size_t(match)])][std::size_t(match)] += delta;
}

void SingleListStore::changed()
{
    ++m_generation;
}
