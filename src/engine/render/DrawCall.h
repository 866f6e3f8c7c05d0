#pragma once

#include <string>
#include <vector>

namespace velkaro {

/// One call of a traced frame, for finding out what breaks a batch.
struct DrawCall {
  /// An atlas page such as "Run.0", or "glyphs", "solid", "still" (the frozen world) or "bars" (the backdrop).
  std::string texture;
  int triangles = 0;
  /// The nodes that drew into it, in drawing order, each once in a row.
  std::vector<std::string> sources;
};

}  // namespace velkaro
