/*
 * Checks how long references, tasks, tweens, listeners and scenes live, and who is told when they
 * end. Small coroutines record their progress in an event list, with guards noting when their
 * frames are released, so the expected lists show both what ran and in what order. Destruction and
 * scene changes take hold only as frames advance, which is why the tests tick between an action
 * and its check.
 */
#include "base/ScopeGuard.h"
#include "engine/scene/Signal.h"
#include "engine/scene/Singleton.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "support/EngineTest.h"

namespace velkaro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Events = std::vector<std::string>;
using LifetimeTest = EngineTest;

// A component whose coroutines end in different ways: by finishing, by destroying their own node,
// or by cancelling themselves. "outlived" marks code past a wait that must not be reached.
struct Sleeper : Component {
  explicit Sleeper(Events& events) : events(events) {}

  Task<int> Sleep(float seconds) {
    // Reading a member while unwinding shows that the frame goes before the component does.
    const ScopeGuard guard{[this] { events.push_back("released"); }};
    co_await Delay(seconds);
    events.push_back("woke");
    co_return 7;
  }

  Task<> DestroySelf() {
    node.Destroy();
    events.push_back("ran on in " + node.name);
    // The task is ended at this wait. Sleep has already begun by then, so its guard still records
    // "released".
    co_await Sleep(0);
    events.push_back("outlived");
  }

  Task<> CancelSelf() {
    // Tasks start running when called, so without this wait Cancel would run before the caller has
    // stored the handle in running.
    co_await NextFrame();
    running.Cancel();
    events.push_back("ran on");
    co_await NextFrame();
    events.push_back("outlived");
  }

  Events& events;
  Task<> running;
};

// Belongs to no component, so its end shows what the awaited task does to its waiter. "got"
// appears only if a result arrives, while the guard reports the end in either case.
Task<> AwaitSleep(Task<int> sleep, Events* events) {
  const ScopeGuard guard{[events] { events->push_back("waiter released"); }};
  events->push_back("got " + std::to_string(co_await sleep));
}

Task<> AwaitTween(Tween tween, bool* resumed) {
  co_await tween;
  *resumed = true;
}

Task<> FailLater() {
  // Moves the failure to a later frame, when the caller has already gone on.
  co_await NextFrame();
  throw std::runtime_error("boom");
}

Task<> CatchFailure(bool* caught) {
  try {
    co_await FailLater();
  } catch (const std::runtime_error&) {
    *caught = true;
  }
}

// Scene::Load finds it by this name, and it builds nothing.
const Template kEmptyScene{"Test_EmptyScene", [](Node&) {}};

TEST_F(LifetimeTest, RefEmptiesAtTheEndOfTheFrameAndNeverSeesASuccessor) {
  const Ref<Node> child = Spawn().AddChild();
  child->Parent()->Destroy();
  EXPECT_TRUE(child);
  Tick();
  // New nodes get the chance to take the place of the destroyed ones, and the old reference must
  // not turn to one of them.
  for (int i = 0; i < 4; ++i) Spawn();
  EXPECT_FALSE(child);
  EXPECT_THROW(child->SetActive(true), std::logic_error);
}

TEST_F(LifetimeTest, TaskRunsOnWhileItsOwnerIsInactiveAndHandsItsResultOver) {
  Events events;
  Sleeper& sleeper = Spawn().Add<Sleeper>(events);
  // Begun while the node is active, it must be over at the end, although the node itself still
  // exists.
  const Life life(sleeper.node);
  AwaitSleep(sleeper.Sleep(0.5f), &events);
  sleeper.node.SetActive(false);
  sleeper.node.SetActive(true);
  sleeper.node.SetActive(false);
  // Half a second is 30 frames of 1/60 s, so the task is still asleep after 29 and wakes on the
  // next.
  Tick(29);
  EXPECT_THAT(events, IsEmpty());
  Tick();
  // The sleeping frame is released before its waiter gets the 7.
  EXPECT_THAT(events, ElementsAre("woke", "released", "got 7", "waiter released"));
  EXPECT_FALSE(life);
}

TEST_F(LifetimeTest, DestroyingTheOwnerUnwindsItsTaskAndCancelsWhoeverAwaitsIt) {
  Events events;
  Sleeper& sleeper = Spawn().Add<Sleeper>(events);
  const Task<int> sleep = sleeper.Sleep(1);
  AwaitSleep(sleep, &events);
  sleeper.node.Destroy();
  RunFor(2);
  EXPECT_THAT(events, ElementsAre("released", "waiter released"));

  events.clear();
  // Awaiting a task that is already cancelled ends the new waiter too, rather than leaving it
  // waiting for good.
  AwaitSleep(sleep, &events);
  Tick();
  EXPECT_THAT(events, ElementsAre("waiter released"));
  EXPECT_EQ(engine.Count().tasks, 0);
}

TEST_F(LifetimeTest, TaskThatEndsItselfRunsOnToItsNextWait) {
  Events events;
  Sleeper& doomed = Spawn("Doomed").Add<Sleeper>(events);
  doomed.After(0, [&] { doomed.DestroySelf(); });
  Tick(3);
  EXPECT_THAT(events, ElementsAre("ran on in Doomed", "released"));

  events.clear();
  Sleeper& quitter = Spawn().Add<Sleeper>(events);
  quitter.running = quitter.CancelSelf();
  Tick(3);
  EXPECT_THAT(events, ElementsAre("ran on"));
  EXPECT_EQ(engine.Count().tasks, 0);
}

TEST_F(LifetimeTest, FailureReachesItsWaiterOrElseTheLog) {
  bool caught = false;
  CatchFailure(&caught);
  Tick(2);
  EXPECT_TRUE(caught);
  EXPECT_THAT(log.errors, IsEmpty());

  // Holding the handle is not awaiting it, so the failure still goes to the log.
  const Task<> kept = FailLater();
  Tick(2);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("boom")));
}

TEST_F(LifetimeTest, GameTimeWaitsStandStillAtScaleZero) {
  Events events;
  Component& timer = Spawn().Add<Component>();
  timer.Every(0.1f, [&] { events.push_back("game"); });
  timer.After(0.5f, [&] { events.push_back("real"); }, TimeBase::Real);
  Time::SetScale(0);
  RunFor(1);
  EXPECT_THAT(events, ElementsAre("real"));
  // 10 s at 1.35 make 13.5 s of game time, or 135 beats, plus the one "real" event. A frame
  // advances 0.0225 s, which does not divide 0.1, so the excess must carry over: restarting the
  // count at each beat would fire every fifth frame, only 120 times.
  Time::SetScale(1.35f);
  RunFor(10);
  EXPECT_EQ(events.size(), 1u + 135);
}

// A waiter resumes however the tween ends, whereas OnComplete runs only for a tween that reaches
// its end.
TEST_F(LifetimeTest, AwaitingATweenResumesWhenItIsKilledOrLosesItsTarget) {
  bool afterKill = false;
  bool afterDestroy = false;
  bool completed = false;
  const Tween killed = tween::MoveX(Spawn(), 5, 1).OnComplete([&] { completed = true; });
  Node& doomed = Spawn();
  AwaitTween(killed, &afterKill);
  AwaitTween(tween::MoveX(doomed, 5, 1).OnComplete([&] { completed = true; }), &afterDestroy);
  Tick(5);
  EXPECT_FALSE(afterKill || afterDestroy);
  killed.Kill();
  doomed.Destroy();
  RunFor(2);
  EXPECT_TRUE(afterKill && afterDestroy);
  EXPECT_FALSE(completed);
}

TEST_F(LifetimeTest, ListenersMayChangeDuringDispatch) {
  Events events;
  Signal<int> signal;
  Node& owner = Spawn();
  // Declared ahead so that the first listener can capture it by reference. It gets its real value
  // before the signal is emitted.
  ListenerId second = 0;
  const ListenerId first = signal.Add([&](int) {
    signal.Remove(first);
    signal.Remove(second);
    signal.Add([&](int) { events.push_back("late"); });
    events.push_back("first");
  });
  second = signal.Add([&](int) { events.push_back("second"); });
  signal.Add(owner, [&](int value) { events.push_back("owned " + std::to_string(value)); });

  // The second listener is removed before its turn and stays silent, and the one added during this
  // dispatch waits for the next.
  signal.Emit(1);
  owner.Destroy();
  Tick();
  // By now the first has removed itself and the owned one went with its node, so only "late" is
  // left to answer.
  signal.Emit(2);
  EXPECT_THAT(events, ElementsAre("first", "owned 1", "late"));
}

TEST_F(LifetimeTest, SceneSwapEndsTheScenesWorkAndSparesTheRest) {
  Events inScene;
  Events persistent;
  Sleeper& sleeper = Spawn().Add<Sleeper>(inScene);
  sleeper.Sleep(1);
  tween::MoveX(sleeper.node, 1, 1).Loops(kForever);
  AwaitSleep(Scene::Persistent().AddChild().Add<Sleeper>(persistent).Sleep(1), &persistent);

  Scene::Load("Test_EmptyScene");
  // Load only asks for the change: the old scene stays until frames advance.
  EXPECT_EQ(Scene::Name(), "");
  RunFor(2);
  EXPECT_EQ(Scene::Name(), "Test_EmptyScene");
  // Released without waking: the swap cancelled the sleep. The same sleep under the persistent
  // root runs to its result.
  EXPECT_THAT(inScene, ElementsAre("released"));
  EXPECT_THAT(persistent, ElementsAre("woke", "released", "got 7", "waiter released"));
  EXPECT_EQ(engine.Count().tweens, 0);
  EXPECT_THROW(Scene::Load("Nowhere"), std::runtime_error);
}

struct Manager : Singleton<Manager> {};

TEST_F(LifetimeTest, DestroyingASecondCopyOfAManagerLeavesTheFirst) {
  const Ref<Manager> first = Manager::Instance();
  // The second copy's end must not clear the shared instance, which still belongs to the first.
  Spawn().Add<Manager>().node.Destroy();
  // The first manager must outlast a scene change as well.
  Scene::Load("Test_EmptyScene");
  Tick();
  ASSERT_TRUE(first);
  EXPECT_EQ(Manager::GetInstance(), first.Get());
}

}  // namespace
}  // namespace velkaro
