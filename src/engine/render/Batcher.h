#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/Vec2.h"

namespace velkaro {

class Texture;

/// Gathers a frame's polygons into as few draw calls as it can without changing the picture: a polygon joins the
/// earliest batch of its texture that is not drawn before anything it overlaps.
class Batcher {
 public:
  struct Vertex {
    /// In pixels from the top left.
    Vec2 position;
    /// Premultiplied, so an alpha of 0 adds light and needs no batch of its own.
    std::array<uint8_t, 4> color;
    Vec2 uv;
  };

  struct Batch {
    const Texture* texture = nullptr;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    /// The names of what drew into it, in order, while they are traced.
    std::vector<std::string_view> sources;
  };

  void Begin(Vec2 targetSize);
  /// Whether each batch keeps the names of what drew into it, which tells what parts two batches.
  void Trace(bool on) { tracing = on; }
  /// Names what the polygons that follow belong to. The name must outlive the batches.
  void SetSource(std::string_view name) { source = name; }
  /// Adds a convex polygon. One without a texture is solid and can join any batch.
  void Add(const Texture* texture, std::span<const Vertex> polygon);
  std::span<const Batch> Batches() const { return {batches.data(), used}; }

 private:
  static constexpr int kColumns = 64;
  static constexpr int kRows = 128;

  uint16_t ChooseBatch(const Texture* texture, std::span<const Vertex> polygon);

  /// Kept from frame to frame for their capacity.
  std::vector<Batch> batches;
  size_t used = 0;
  /// For each cell of the target, the last batch that draws in it.
  std::array<std::array<uint16_t, kColumns>, kRows> topmost{};
  Vec2 cellsPerPixel;
  bool tracing = false;
  std::string_view source;
};

}  // namespace velkaro
