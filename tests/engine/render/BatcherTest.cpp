/*
 * Feeds textured and plain quads to a batcher and inspects the batches that come out, without
 * drawing anything. The fixture begins a 540 by 960 frame before a test adds quads. Both sides of
 * the bargain are checked: quads are gathered by texture, and overlapping ones keep the order in
 * which they were added.
 */
#include "engine/render/Batcher.h"

#include <gtest/gtest.h>

#include "base/Random.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture.h"

namespace velkaro {
namespace {

class BatcherTest : public testing::Test {
 protected:
  BatcherTest() { batcher.Begin({540, 960}); }

  /// The quad's number travels in its colour.
  void Add(const Texture* texture, const Rect& rect, uint8_t number = 0) {
    // The corners run round the rectangle from its minimum. The number fills one byte, so it must
    // stay below 256.
    batcher.Add(texture, std::array<Batcher::Vertex, 4>{{{rect.min, {number}},
                                                         {{rect.max.x, rect.min.y}, {number}},
                                                         {rect.max, {number}},
                                                         {{rect.min.x, rect.max.y}, {number}}}});
  }

  Batcher batcher;
  std::array<Texture, 3> textures;
};

TEST_F(BatcherTest, AListOfCardsTakesOneCallForEachTextureAndNoneForItsSolids) {
  for (float y = 0; y < 900; y += 100) {
    Add(&textures[0], {{0, y}, {500, y + 80}});
    Add(&textures[1], {{10, y}, {70, y + 60}});
    Add(nullptr, {{90, y + 50}, {400, y + 60}});
    Add(&textures[2], {{50, y}, {400, y + 40}});
  }
  // Nine cards of four quads each: the cards do not touch one another, so equal textures can be
  // gathered across them.
  EXPECT_EQ(batcher.Batches().size(), 3u);
}

TEST_F(BatcherTest, NeverSwapsQuadsThatOverlap) {
  Rng rng(7);
  std::vector<Rect> rects;
  for (int number = 0; number < 250; ++number) {
    rects.push_back(Rect::Around({rng.Range(0.f, 540.f), rng.Range(0.f, 960.f)}, Vec2::All(rng.Range(2.f, 90.f))));
    const int choice = rng.Range(0, 4);
    Add(choice < 3 ? &textures[choice] : nullptr, rects.back(), number);
  }

  std::vector<int> drawn;
  for (const Batcher::Batch& batch : batcher.Batches()) {
    for (size_t i = 0; i < batch.vertices.size(); i += 4) {
      // Four vertices make a quad, and the first of them is enough to tell its number.
      const int number = batch.vertices[i].color[0];
      for (int earlier : drawn) {
        ASSERT_FALSE(earlier > number && rects[earlier].Overlaps(rects[number])) << earlier << " is under " << number;
      }
      drawn.push_back(number);
    }
  }
  EXPECT_EQ(drawn.size(), rects.size());
  // Keeping the order of adding would satisfy the overlap check by itself; this bound demands
  // merging too.
  EXPECT_LT(batcher.Batches().size(), 30u);
}

}  // namespace
}  // namespace velkaro
