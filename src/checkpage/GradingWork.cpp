#include "checkpage/GradingWork.h"

#include "support/JobControl.h"
#include "support/QuickSort.h"

#include <QString>

#include <algorithm>
#include <numeric>
#include <vector>

namespace GradingWork {

ResultGrader decodedSingles(std::span<const qint32> codes, JobControl &control, ResultGrader room)
{
    const qint32 count = qint32(codes.size());
    const bool showsProgress = count > ProgressThreshold;
    const QString message = QStringLiteral("シングル構成の解析中");
    if (showsProgress)
        control.setProgress(0, count - 1, message);
    ResultGrader grader = std::move(room);
    grader.resize(count);
    for (qint32 from = 0; from < count; from += DecodeStep) {
        control.checkStop();
        const qint32 to = std::min(from + DecodeStep, count);
        grader.decode(codes, from, to);
        if (showsProgress)
            control.setProgress(to - 1, count - 1, message);
    }
    return grader;
}

void sortByGrade(std::span<qint32> singles, std::span<const quint8> grades, bool ascending, const JobControl &control)
{
    std::vector<qint32> keys(grades.begin(), grades.end());
    std::vector<qint32> index(keys.size());
    std::iota(index.begin(), index.end(), 0);
    QuickSort sort;
    sort.setJobControl(&control);
    sort.longIndexSort(keys, index, ascending);
    control.checkStop();
    const std::vector<qint32> before(singles.begin(), singles.end());
    for (std::size_t j = 0; j < index.size(); ++j)
        singles[j] = before[std::size_t(index[j])];
}

} // namespace GradingWork
