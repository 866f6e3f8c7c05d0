#pragma once

namespace velkaro::theme {

/// The lobby draws its side entries at this scale, so that a column of them keeps clear of the planet. Their words
/// take the larger size, which reads there at 22 px.
inline constexpr float kSideEntryScale = 0.7f;
inline constexpr float kSideEntryFontSize = 32;

}  // namespace velkaro::theme
