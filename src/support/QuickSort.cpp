#include "support/QuickSort.h"

#include "support/SortSteps.h"

#include <array>
#include <numeric>

namespace {

using namespace SortSteps;

// Exchange sort: pivot value from the middle; scan from both ends and
// exchange the pair that stands on the wrong sides.
template<typename Key, typename Before>
std::pair<Range<Key>, Range<Key>> exchangePartition(SplitEntries<Key> &entries, const Range<Key> &range,
                                                    Before before, WorkAllowance &allowance)
{
    const Key pivot = entries.keys[middle(range.lo, range.hi)];
    qsizetype i = range.lo;
    qsizetype j = range.hi;
    for (;;) {
        while (before(entries.keys[i], pivot))
            ++i;
        while (before(pivot, entries.keys[j]))
            --j;
        if (i >= j)
            break;
        entries.exchange(i, j);
        ++i;
        --j;
    }
    allowance.spend(range.hi - range.lo + 1);
    return {Range<Key>{range.lo, i - 1, range.first}, Range<Key>{j + 1, range.hi, range.first}};
}

// Pivot-first sort: the middle entry is the pivot, the first entry takes its
// place, the keys that come before the pivot are gathered behind the first
// position, and the pivot goes between the two parts.
template<typename Key, typename Before>
std::pair<Range<Key>, Range<Key>> pivotFirstPartition(SplitEntries<Key> &entries, const Range<Key> &range,
                                                      Before before, WorkAllowance &allowance)
{
    const qsizetype lo = range.lo;
    const qsizetype hi = range.hi;
    const qsizetype m = middle(lo, hi);
    const Keyed<Key> pivot = entries.item(m);
    entries.set(m, entries.item(lo));

    if (!before(range.first, pivot.key)) {
        // No key of the range comes before the pivot: the scan would leave
        // everything in place, so the first and the middle entry trade places.
        entries.set(lo, pivot);
        allowance.spend(1);
        return {Range<Key>{lo, lo - 1, range.first}, Range<Key>{lo + 1, hi, range.first}};
    }

    qsizetype i = lo;
    Key firstBefore = pivot.key;
    Key firstAfter = pivot.key;
    bool anyAfter = false;
    for (qsizetype j = lo + 1; j <= hi; ++j) {
        const Keyed<Key> scanned = entries.item(j);
        if (before(scanned.key, pivot.key)) {
            ++i;
            entries.set(j, entries.item(i));
            entries.set(i, scanned);
            if (before(scanned.key, firstBefore))
                firstBefore = scanned.key;
        } else if (!anyAfter || before(scanned.key, firstAfter)) {
            firstAfter = scanned.key;
            anyAfter = true;
        }
    }
    entries.set(lo, entries.item(i));
    entries.set(i, pivot);
    allowance.spend(hi - lo);
    return {Range<Key>{lo, i - 1, firstBefore}, Range<Key>{i + 1, hi, firstAfter}};
}

template<typename Key, typename Before>
void exchangeSort(SplitEntries<Key> &entries, Before before, StopCheck checkStop)
{
    const Range<Key> whole{0, entries.size() - 1, Key{}};
    sortRanges(entries, whole, before, exchangePartition<Key, Before>, checkStop);
}

// From this many entries on, a pivot-first sort runs on two threads.
constexpr size_t TwoThreadLength = 1 << 20;

template<typename Key, typename Before>
void pivotFirstSort(SplitEntries<Key> &entries, Before before, StopCheck checkStop)
{
    if (entries.keys.empty())
        return;
    const Range<Key> whole{0, entries.size() - 1, *std::min_element(entries.keys.begin(), entries.keys.end(), before)};
    if (entries.keys.size() >= TwoThreadLength)
        sortRangesOnTwoThreads(entries, whole, before, pivotFirstPartition<Key, Before>, checkStop);
    else
        sortRanges(entries, whole, before, pivotFirstPartition<Key, Before>, checkStop);
}

// Runs sort with the comparison of the direction: ascending compares with <.
template<typename Sort>
void inDirection(bool ascending, Sort sort)
{
    if (ascending)
        sort(std::less<>());
    else
        sort(std::greater<>());
}

} // namespace

void QuickSort::longIndexSort(std::span<qint32> keys, std::span<qint32> index, bool ascending)
{
    m_err.guard(QStringLiteral("LongIndexSort"), false, [&] {
        if (index.size() < keys.size())
            throw RuntimeError::fromNumber(RuntimeError::SubscriptOutOfRange);
        SplitEntries<qint32> entries{keys, index};
        inDirection(ascending, [&](auto before) { exchangeSort(entries, before, StopCheck{m_control}); });
        return true;
    });
}

void QuickSort::currencyIndexSort(std::span<Money> amounts, std::vector<qint32> &index, bool ascending)
{
    index.resize(amounts.size());
    std::iota(index.begin(), index.end(), 0);
    currencySort(amounts, index, ascending);
}

void QuickSort::currencySort(std::span<Money> amounts, std::span<qint32> values, bool ascending)
{
    m_err.guard(QStringLiteral("CurrencyIndexSort"), false, [&] {
        if (values.size() < amounts.size())
            throw RuntimeError::fromNumber(RuntimeError::SubscriptOutOfRange);
        SplitEntries<Money> entries{amounts, values};
        inDirection(ascending, [&](auto before) { pivotFirstSort(entries, before, StopCheck{m_control}); });
        return true;
    });
}
