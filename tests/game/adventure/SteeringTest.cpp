/*
 * Flies the ship of the adventure map by drag, by keys and by automatic flight, and measures where
 * it ends. Each test starts on a prepared map with the ship in a known place, feeds the shared
 * Input, and lets the driver tick the game so that the input takes effect. AfterDrag and AfterKeys
 * both return the end position minus the start, so a second of full steering has a length near
 * SpaceShip::Speed().
 */
#include <gmock/gmock.h>

#include "AdventureTest.h"
#include "engine/render/Screen.h"

namespace velkaro {
namespace {

class SteeringTest : public AdventureTest {
 protected:
  void SetUp() override {
    EnterMap();
    // The middle of the map is open sky, so that no label opens on the way.
    Ship().node.SetPosition({0, -28});
    game.Wait(0.2f);
  }

  /// Where the ship ends after a drag from the middle of the screen, held that long, in window pixels.
  Vec2 AfterDrag(Vec2 offset, float seconds) {
    const Vec2 start = Ship().node.Position();
    const Vec2 from = Screen::CanvasToWindow({0, -200});
    // The offset is added in canvas units and only then converted, so a drag of half of
    // `stick.radius` stays half the stick's reach at any window size.
    const Vec2 to = Screen::CanvasToWindow(Vec2{0, -200} + offset);
    Input& input = Input::Get();
    input.Press(from);
    // The press gets a frame of its own before the move, so that the game sees where the thumb
    // landed and can measure the drag from there.
    game.Tick();
    input.Move(to);
    game.Wait(seconds);
    input.Release(to);
    game.Tick();
    return Ship().node.Position() - start;
  }

  // Holds all the keys at once, so Right with Up flies diagonally, and lets them go before
  // returning, so that no key stays down for the next flight.
  Vec2 AfterKeys(std::initializer_list<Input::Key> keys, float seconds) {
    const Vec2 start = Ship().node.Position();
    for (const Input::Key key : keys) Input::Get().KeyDown(key);
    game.Tick();
    game.Wait(seconds);
    for (const Input::Key key : keys) Input::Get().KeyUp(key);
    game.Tick();
    return Ship().node.Position() - start;
  }
};

TEST_F(SteeringTest, TheStickAndTheKeysFlyTheSameWay) {
  struct Case {
    Vec2 drag;
    std::initializer_list<Input::Key> keys;
  };
  // Each drag must be long enough for full speed, as a key is: {-300, -300} is about 424 long.
  const Case cases[] = {{{400, 0}, {Input::Key::Right}},
                        {{0, 400}, {Input::Key::Up}},
                        {{-300, -300}, {Input::Key::Left, Input::Key::Down}}};
  for (const Case& each : cases) {
    Ship().node.SetPosition({0, -28});
    game.Tick();
    const Vec2 dragged = AfterDrag(each.drag, 1);
    Ship().node.SetPosition({0, -28});
    game.Tick();
    const Vec2 keyed = AfterKeys(each.keys, 1);
    // Without this check, two flights that both stood still would pass as equal.
    EXPECT_GT(keyed.Length(), SpaceShip::Speed() * 0.9f);
    EXPECT_LT(Distance(dragged, keyed), 0.1f)
        << dragged.x << "," << dragged.y << " against " << keyed.x << "," << keyed.y;
  }
}

TEST_F(SteeringTest, AShortDragFliesSlowerAndAThumbAtRestNotAtAll) {
  const MoveStick& stick = *Screen().moveStick;
  // A drag of 5 lies in the dead zone and gives zero. Half the radius gives 0.5, and three by four
  // radii, five radii long, is cut to length 1.
  EXPECT_EQ(stick.StickValue({}, {5, 0}), Vec2{});
  EXPECT_FLOAT_EQ(stick.StickValue({}, {stick.radius / 2, 0}).x, 0.5f);
  EXPECT_FLOAT_EQ(stick.StickValue({}, {stick.radius * 3, stick.radius * 4}).Length(), 1);
  const float half = AfterDrag({stick.radius / 2, 0}, 1).x;
  EXPECT_NEAR(half, SpaceShip::Speed() / 2, 0.2f);
}

TEST_F(SteeringTest, AtTheEdgeTheShipSlidesAlongIt) {
  // The ship starts half a unit from the right edge and soon uses that up. Its upward part goes on
  // at the diagonal share, 1/√2 or about 0.707 of the speed, neither stopped nor raised to full
  // speed.
  Ship().node.SetPosition({SpaceShip::kAreaHalfSize - 0.5f, -28});
  const Vec2 moved = AfterKeys({Input::Key::Right, Input::Key::Up}, 1);
  EXPECT_FLOAT_EQ(Ship().node.X(), SpaceShip::kAreaHalfSize);
  EXPECT_NEAR(moved.y, SpaceShip::Speed() * 0.707f, 0.2f);
}

TEST_F(SteeringTest, AnyInputTakesOverFromAnAutomaticFlight) {
  Node& far = ObjectOf(E_AdventureObjectType::Boss).node;
  for (const bool byStick : {false, true}) {
    Ship().StartAutoMovement(far);
    game.Wait(0.3f);
    // The flight must be under way here, or the checks after the input would prove nothing.
    ASSERT_TRUE(Ship().IsAutoMoving());
    EXPECT_TRUE(Ship().IsLineShown());
    const Vec2 moved = byStick ? AfterDrag({0, -400}, 0.5f) : AfterKeys({Input::Key::Down}, 0.5f);
    EXPECT_FALSE(Ship().IsAutoMoving());
    EXPECT_FALSE(Ship().IsLineShown());
    EXPECT_LT(moved.y, 0);
  }
}

TEST_F(SteeringTest, AnAutomaticFlightEndsBesideWhereItsTargetWas) {
  AdventureObject& asteroid = ObjectOf(E_AdventureObjectType::Asteroid);
  Ship().node.SetPosition(asteroid.node.Position() + Vec2{-8, 0});
  game.Tick();
  Ship().StartAutoMovement(asteroid.node);
  game.WaitUntil([] { return !Ship().IsAutoMoving(); }, "the arrival", 10);
  EXPECT_LT(Distance(Ship().node.Position(), asteroid.node.Position()), SpaceShip::kArriveDistance + 0.1f);
}

TEST_F(SteeringTest, PausedTheShipHoldsStill) {
  // The time scale is shared by the whole game, so it goes back to 1 as soon as the keys are
  // released.
  Time::SetScale(0);
  const Vec2 moved = AfterKeys({Input::Key::Left}, 0.5f);
  Time::SetScale(1);
  EXPECT_EQ(moved, Vec2{});
}

}  // namespace
}  // namespace velkaro
