#pragma once

#include <string>

namespace velkaro {

/// One line for each visible text that cannot be read as written (see `HitList::TextFaults`), or nothing.
std::string DescribeTextFaults();

/// Throws, naming each, when a visible text lies over another or under a pointer, lacks glyphs, does not fit its box
/// or is cut by the screen's edge. Every picture of the gallery is held to it.
void ThrowOnTextFaults();

}  // namespace velkaro
