#pragma once

#include <string>

namespace velkaro {

/// One line for each visible text that cannot be read as written (see `TextCheck::TextFaults`), or nothing.
std::string DescribeTextFaults();

/// Throws, naming each, when a visible text lies over another, under a pointer or with letters under a picture, lacks
/// glyphs, does not fit its box, is cut by the screen's edge or has shrunk far below others of its kind, a list is cut
/// through an item with no cue that it scrolls, or a cue lies over a button, a badge or a word. Every picture of the
/// gallery is held to it.
void ThrowOnTextFaults();

}  // namespace velkaro
