/*
 * Sorts polygons, which must arrive in painting order after a `Begin`, into batches to be drawn by
 * rising index. A coarse grid remembers the last batch drawn in each cell, so a polygon may join
 * any batch from the highest one under its bounding box onwards.
 */
#include "engine/render/Batcher.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace velkaro {
namespace {

// Clamps to the grid: of 64 columns, position 70 gives 63 and a negative one gives 0.
int CellAt(float position, int count) { return position > 0 ? static_cast<int>(std::min(position, count - 1.f)) : 0; }

}  // namespace

void Batcher::Begin(Vec2 targetSize) {
  used = 0;
  topmost = {};
  // With 64 columns on 1280 pixels, x = 110 falls at 5.5, in column 5.
  cellsPerPixel = {kColumns / targetSize.x, kRows / targetSize.y};
}

void Batcher::Add(const Texture* texture, std::span<const Vertex> polygon) {
  if (polygon.size() < 3) return;
  Batch& batch = batches[ChooseBatch(texture, polygon)];
  const int first = static_cast<int>(batch.vertices.size());
  batch.vertices.insert(batch.vertices.end(), polygon.begin(), polygon.end());
  if (!texture && batch.texture) {
    // A white texel leaves the vertex colour as it is.
    for (Vertex& vertex : std::span(batch.vertices).subspan(first)) vertex.uv = batch.texture->WhiteUv();
  }
  if (tracing && (batch.sources.empty() || batch.sources.back() != source)) batch.sources.push_back(source);
  // Cuts the polygon into a fan around its first corner: four corners give 0, 1, 2 and 0, 2, 3,
  // shifted by `first`.
  for (int corner = first + 2; corner < static_cast<int>(batch.vertices.size()); ++corner) {
    for (int index : {first, corner - 1, corner}) batch.indices.push_back(index);
  }
}

uint16_t Batcher::ChooseBatch(const Texture* texture, std::span<const Vertex> polygon) {
  Vec2 low = polygon[0].position, high = low;
  for (const Vertex& vertex : polygon) {
    low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
    high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
  }
  const int left = CellAt(low.x * cellsPerPixel.x, kColumns), right = CellAt(high.x * cellsPerPixel.x, kColumns);
  const int top = CellAt(low.y * cellsPerPixel.y, kRows), bottom = CellAt(high.y * cellsPerPixel.y, kRows);

  uint16_t chosen = 0;
  for (int row = top; row <= bottom; ++row) {
    for (int column = left; column <= right; ++column) chosen = std::max(chosen, topmost[row][column]);
  }
  while (texture && chosen < used && batches[chosen].texture != texture) ++chosen;
  // No batch fits. With batches of textures A and B, another A polygon above B opens a third, but
  // one that touches only A's cells joins the first.
  if (chosen == used) {
    if (++used > batches.size()) batches.emplace_back();
    batches[chosen].texture = texture;
    batches[chosen].vertices.clear();
    batches[chosen].indices.clear();
    batches[chosen].sources.clear();
  }
  // `chosen` is at least what these cells held, so their values never fall within a frame.
  for (int row = top; row <= bottom; ++row) std::fill_n(&topmost[row][left], right - left + 1, chosen);
  return chosen;
}

}  // namespace velkaro
