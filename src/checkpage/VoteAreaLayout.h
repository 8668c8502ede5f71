#pragma once

// Where the vote area's rows lie, in layout pixels: per match a row as high
// as a row of the match list, its upper two thirds the rates, the rest the
// place of the match's bar.
namespace VoteAreaLayout {

inline constexpr int MatchRowHeight = 21;
inline constexpr int RateRowHeight = MatchRowHeight * 2 / 3;
// The first bar starts under the first rates and their grid line.
inline constexpr int FirstBarTop = RateRowHeight + 1;

} // namespace VoteAreaLayout
