/*
 * Draws small scenes into an offscreen window and reads single pixels back, to check drawing
 * order, clips, fades, fills, tiling, text and the camera's freeze. The fixture sets up an engine,
 * a window, a camera with a black background, and two parents: a canvas and a plain world node.
 * Tests hang squares, sprites or labels beneath these, then capture a picture and look up canvas
 * points in it. Some count draw calls or drawn frames instead of colours.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/ClipRect.h"
#include "engine/render/GradientRenderer.h"
#include "engine/render/Label.h"
#include "engine/render/OffscreenWindow.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"

namespace velkaro {
namespace {

constexpr uint32_t kRed = 0xff0000, kGreen = 0x00ff00, kBlue = 0x0000ff, kLit = 0xffffff, kDark = 0x000000;

class RendererTest : public testing::Test {
 protected:
  RendererTest() {
    camera.background = kBlack;
    canvas.Add<Canvas>();
  }

  // Squares are centred on their parent's origin, so those beneath one parent cover each other
  // there. The side is in the parent's units, which makes the default of 100 larger than the view
  // in the world but small on a canvas.
  static Graphic& AddSquare(Node& parent, uint32_t rgb, int order = 0, float side = 100) {
    Graphic& square =
        parent.AddChild().Add<GradientRenderer>(std::vector{Color::Hex(rgb)}, Rect::Around({}, Vec2::All(side)));
    square.order = order;
    return square;
  }

  /// The colour that is drawn at a point of the canvas.
  uint32_t ColorAt(Vec2 point = {}) { return ColorIn(window.Capture(), point); }

  // Takes a finished picture, so that a test can look at many points of it after a single capture.
  // The three colour bytes are packed as in the constants above, and alpha is dropped.
  static uint32_t ColorIn(const Pixels& picture, Vec2 point) {
    const Vec2 pixel = Screen::CanvasToWindow(point);
    const Pixels::Rgba& rgba = picture.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    return rgba[0] << 16 | rgba[1] << 8 | rgba[2];
  }

  Engine engine;
  OffscreenWindow window;
  Camera& camera = Scene::Root().AddChild("Camera").Add<Camera>();
  Node& canvas = Scene::Root().AddChild("Canvas");
  Node& world = Scene::Root().AddChild("World");
};

TEST_F(RendererTest, DrawsByOrderThenByTreeWithGroupsAsOneAndCanvasesLast) {
  AddSquare(world, kRed, 5);
  AddSquare(world, kGreen, 5);
  AddSquare(world, kBlue, 4);
  // Red and green tie at 5, so the later one in the tree lies on top; blue at 4 is under both.
  EXPECT_EQ(ColorAt(), kGreen);

  auto& group = world.AddChild().Add<SortingGroup>(3);
  AddSquare(group.node, kRed, 99);
  AddSquare(group.node, kBlue, 98);
  // The orders 99 and 98 count only within the group. Towards the outside its own 3 counts, which
  // is below green's 5.
  EXPECT_EQ(ColorAt(), kGreen);
  group.order = 5;
  // Now the group ties with green and comes later in the tree, and within it 99 beats 98.
  EXPECT_EQ(ColorAt(), kRed);

  auto& nested = canvas.AddChild().Add<Canvas>(-1);
  AddSquare(nested.node, kLit);
  AddSquare(canvas, kGreen, 9);
  AddSquare(canvas, kBlue, -9);
  // Between graphics on a canvas the tree decides: blue was added last and covers green in spite
  // of -9 against 9. A nested canvas does go by its order, so at -1 it lies beneath them and at 1
  // above.
  EXPECT_EQ(ColorAt(), kBlue);
  nested.order = 1;
  EXPECT_EQ(ColorAt(), kLit);
  nested.node.SetActive(false);
  EXPECT_EQ(ColorAt(), kBlue);
}

TEST_F(RendererTest, ClipsNestAndLooksAreInherited) {
  Node& outer = canvas.AddChild().Add<ClipRect>(Rect{{-100, -100}, {20, 100}}).node;
  // The node sits 50 higher, so its clip spans -20 to 150 on the canvas. Together with the outer
  // clip this leaves x from -100 to 20 and y from -20 to 100; the points below lie just inside and
  // just outside that corner.
  Node& inner = outer.AddChild("Inner", {0, 50}).Add<ClipRect>(Rect{{-100, -70}, {100, 100}}).node;
  AddSquare(inner, 0x402000, 0, 400);
  const Pixels picture = window.Capture();
  EXPECT_EQ(ColorIn(picture, {15, -15}), 0x402000u);
  EXPECT_EQ(ColorIn(picture, {25, -15}), kDark);
  EXPECT_EQ(ColorIn(picture, {15, -25}), kDark);

  outer.tint.a = inner.tint.a = 0.5f;
  // The two alphas multiply to a quarter, and over black 0x40 becomes 0x10 and 0x20 becomes 0x08.
  EXPECT_EQ(ColorAt(), 0x100800u);
  outer.tint = inner.tint = kWhite;
  outer.flash = 1;
  // A full flash triples the colour: 0x40 to 0xc0 and 0x20 to 0x60.
  EXPECT_EQ(ColorAt(), 0xc06000u);
  outer.flash = 0;
  outer.grey = true;
  // The grey is weighted by brightness: 0.299 * 64 + 0.587 * 32 is about 38, or 0x26, where a
  // plain mean would give 0x20.
  EXPECT_EQ(ColorAt(), 0x262626u);
}

TEST_F(RendererTest, AClipFadesWhatItHoldsTowardsTheEdgesGivenAFade) {
  auto& clip = canvas.AddChild().Add<ClipRect>(Rect{{-100, -100}, {100, 100}});
  AddSquare(clip.node, kLit, 0, 400);
  // The bottom band runs from -100 to -20 and the top one from 60 to 100, so their middles are at
  // -60 and 80.
  clip.fadeBottom = 80;
  clip.fadeTop = 40;
  const Pixels picture = window.Capture();
  // The square is white and fades over black, so one byte stands for all three.
  const auto grey = [&](float y) { return static_cast<int>(ColorIn(picture, {0, y}) & 0xff); };
  EXPECT_EQ(grey(0), 0xff) << "between the bands";
  EXPECT_EQ(grey(-19), 0xff) << "above the bottom band";
  EXPECT_NEAR(grey(-60), 0x80, 8) << "half way down the bottom band";
  EXPECT_LT(grey(-98), 0x10) << "at the bottom edge";
  EXPECT_NEAR(grey(80), 0x80, 8) << "half way up the top band";
  EXPECT_EQ(ColorIn(picture, {0, -110}), kDark) << "and nothing beyond the clip";
}

TEST_F(RendererTest, AClipFadesTowardsItsSidesAsTowardsItsTopAndBottom) {
  auto& clip = canvas.AddChild().Add<ClipRect>(Rect{{-100, -100}, {100, 100}});
  AddSquare(clip.node, kLit, 0, 400);
  // The left band runs from -100 to -60 and the right one from 20 to 100.
  clip.fadeLeft = 40;
  clip.fadeRight = 80;
  const Pixels picture = window.Capture();
  const auto grey = [&](float x) { return static_cast<int>(ColorIn(picture, {x, 0}) & 0xff); };
  EXPECT_EQ(grey(0), 0xff) << "between the bands";
  EXPECT_EQ(grey(19), 0xff) << "left of the right band";
  EXPECT_NEAR(grey(60), 0x80, 8) << "half way into the right band";
  EXPECT_LT(grey(98), 0x10) << "at the right edge";
  EXPECT_NEAR(grey(-80), 0x80, 8) << "half way into the left band";
  EXPECT_EQ(static_cast<int>(ColorIn(picture, {0, 90}) & 0xff), 0xff) << "nor towards the top or bottom";
  EXPECT_EQ(ColorIn(picture, {110, 0}), kDark) << "and nothing beyond the clip";
}

TEST_F(RendererTest, FillsShowTheRightQuarters) {
  auto& dot = canvas.AddChild().Add<SpriteRenderer>("Fx/Dot");
  dot.SetSize({200, 200});
  const struct {
    FillMode mode;
    float fill;
    /// Clockwise from the top right.
    std::string_view quarters;
  } cases[] = {{FillMode::FromLeft, 0.5f, "..##"},          {FillMode::FromRight, 0.5f, "##.."},
               {FillMode::FromBottom, 0.5f, ".##."},        {FillMode::FromTop, 0.5f, "#..#"},
               {FillMode::Clockwise, 0.25f, "#..."},        {FillMode::Clockwise, 0.75f, "###."},
               {FillMode::CounterClockwise, 0.25f, "...#"}, {FillMode::CounterClockwise, 0.75f, ".###"}};
  for (const auto& [mode, fill, quarters] : cases) {
    dot.style = {.fill = fill, .fillMode = mode};
    const Pixels picture = window.Capture();
    std::string lit;
    // The points go clockwise from the top right, as the expected strings do. Each is about 57
    // from the centre, well within the dot's radius of 100.
    for (Vec2 point : {Vec2{40, 40}, {40, -40}, {-40, -40}, {-40, 40}})
      lit += ColorIn(picture, point) == kLit ? '#' : '.';
    EXPECT_EQ(lit, quarters);
  }
}

TEST_F(RendererTest, TilesMeetWithoutASeamAtAnyScale) {
  auto& beam = canvas.AddChild().Add<SpriteRenderer>("Fx/Beam");
  for (float scale : {0.4f, 1.0f, 3.3f}) {
    // The scroll by a fraction keeps the joints between tiles off the places they would have at
    // rest.
    beam.style = {.mode = DrawMode::Tiled, .detailScale = scale, .scroll = {0.37f, 0}};
    beam.SetSize({5000, 32 * scale});
    const Pixels picture = window.Capture();
    // Steps along the canvas one unit at a time, since a seam may be no wider than a pixel; the
    // first one found ends the test.
    for (float x = -359; x < 359; ++x) ASSERT_EQ(ColorIn(picture, {x, 0}), kLit) << x << " at scale " << scale;
  }
}

TEST_F(RendererTest, ManyOverlappingThingsTakeOneCallForEachTexture) {
  for (int i = 0; i < 200; ++i) {
    // The whole-number division gives the row: 20 rows of 10 nodes, only 0.3 apart, so that
    // neighbours overlap.
    Node& node = world.AddChild("Spark", {i % 10 * 0.3f, i / 10 * 0.3f});
    node.flash = i % 3 * 0.5f;
    node.Add<SpriteRenderer>(i % 2 ? "Fx/Glow" : "Fx/Chip").style.additive = i % 2;
    AddSquare(node, kRed, 0, 0.1f);
    // The order lifts the labels above the sprites and squares. In tree order text and pictures
    // would alternate, and overlapping quads cannot be regrouped.
    node.Add<Label>(std::to_string(i), TextStyle{.size = 20.0f + i % 40}).order = 1;
  }
  window.Capture();
  // Neither flash, additive blending nor the plain squares cost a call of their own.
  EXPECT_EQ(window.DrawCalls(), 2);
}

// The run's coin counter, its gear notices and the banner's button lie among the interface's own pictures, and are
// baked onto its page, which every atlas that names them shares.
TEST_F(RendererTest, PicturesLentToTheInterfacesPageDrawInItsBatch) {
  for (const char* path : {"UI/Button_Blue", "Item/Item_Coin_A", "Gear/Ball", "Gear/Saw", "UI/Button_Gold",
                           "Online/NoAds", "Gear/Worker"}) {
    canvas.AddChild().Add<SpriteRenderer>(path).SetSize({200, 200});
  }
  std::vector<std::string> textures;
  for (const DrawCall& call : window.TraceDrawCalls()) textures.push_back(call.texture);
  // Comparing the whole list checks the number of calls as well as the page.
  EXPECT_EQ(textures, std::vector<std::string>{"UI.0"});
}

TEST_F(RendererTest, TextIsStillDrawnAfterTheGlyphTextureHasFilledUp) {
  auto& filler = canvas.AddChild("Filler", {0, 400}).Add<Label>("", TextStyle{.size = 300});
  canvas.AddChild().Add<Label>("I", TextStyle{.size = 300});
  for (char letter = '!'; letter <= '~'; ++letter) {
    filler.SetText(std::string(1, letter));
    canvas.Children().back()->Get<Label>().style.outline = 0.1f + letter % 30 * 0.005f;
    ASSERT_EQ(ColorAt(), kLit) << letter;
  }
}

// A picture like the last is not drawn again, and whatever changes the pixels draws it anew.
TEST_F(RendererTest, DrawsAgainOnlyWhenThePictureWouldComeOutOtherwise) {
  Graphic& square = AddSquare(canvas, kRed);
  // The ground is wider than the square over its middle, so hiding it later does change pixels.
  Graphic& ground = AddSquare(world, kLit, 0, 4);
  Label& text = canvas.AddChild("Text", {0, 300}).Add<Label>("1", TextStyle{.size = 40});
  const std::vector<std::pair<const char*, std::function<void()>>> changes{
      {"the first picture", [] {}},
      {"a move", [&] { square.node.SetLocalX(3); }},
      {"a tint", [&] { square.color = Color::Hex(0x808080); }},
      {"a text", [&] { text.SetText("2"); }},
      {"a hidden node", [&] { ground.node.SetActive(false); }},
      {"the background", [&] { camera.background = Color::Hex(kGreen); }},
      {"a frozen camera", [&] { camera.Freeze(); }},
  };
  // The changes add up, each starting from the picture that the one before it left. The first
  // capture must draw once, and the second, with nothing altered, must return the same colour
  // without drawing.
  for (const auto& [change, make] : changes) {
    SCOPED_TRACE(change);
    const int64_t drawn = window.FramesDrawn();
    make();
    const uint32_t drawnColor = ColorIn(window.Capture(), {});
    EXPECT_EQ(window.FramesDrawn(), drawn + 1);
    EXPECT_EQ(ColorAt(), drawnColor);
    EXPECT_EQ(window.FramesDrawn(), drawn + 1);
  }
  // What is read back without drawing is the last picture.
  EXPECT_EQ(ColorAt() & 0xff00ff, 0x800000u);
  EXPECT_EQ(ColorAt({200, 0}), kGreen);
}

TEST_F(RendererTest, AFrozenCameraShowsAStillOfTheWorldUnderLiveCanvases) {
  Graphic& ground = AddSquare(world, kLit, 0, 4);
  ground.node.SetPosition({0, 5});
  // Five units above the middle, the ground lies clear of the button, so each can be read by
  // itself.
  const Vec2 onGround = camera.WorldToCanvas({0, 5});
  Graphic& button = AddSquare(canvas, kLit);
  camera.Freeze();
  EXPECT_EQ(ColorAt(onGround), kLit);

  ground.color = button.color = Color::Hex(kRed);
  // The new colour reaches the button at once, but the ground only after the camera is unfrozen.
  EXPECT_EQ(ColorAt(onGround), kLit);
  EXPECT_EQ(ColorAt(), kRed);
  camera.Unfreeze();
  EXPECT_EQ(ColorAt(onGround), kRed);
}

}  // namespace
}  // namespace velkaro
