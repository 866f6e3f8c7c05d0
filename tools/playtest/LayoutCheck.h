#pragma once

namespace velkaro {

/// Throws, naming each pair, when a visible text lies over another or under a pointer (see `HitList::TextOverlaps`).
/// Every picture of the gallery is held to it.
void ThrowOnTextOverlaps();

}  // namespace velkaro
