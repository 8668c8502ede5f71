#include "singles/CountedSingles.h"

#include "singles/FrameCounter.h"

CountedSingles CountedSingles::of(QList<qint32> codes)
{
    CountedSingles counted{std::move(codes), {}};
    FrameCounter::getSingleFrame(qint32(counted.codes.size()), counted.codes, counted.frame);
    return counted;
}

CountedSingles CountedSingles::joined(const CountedSingles &first, const CountedSingles &second)
{
    CountedSingles counted{first.codes + second.codes, first.frame};
    for (std::size_t mark = 0; mark < counted.frame.size(); ++mark) {
        for (std::size_t match = 0; match < counted.frame[mark].size(); ++match)
            counted.frame[mark][match] += second.frame[mark][match];
    }
    return counted;
}
