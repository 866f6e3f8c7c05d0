/*
 * Checks that jobs given to a WorkerThread run one after another on a thread of its own, with
 * results and exceptions coming back through futures. The second half does the same for OnWorker,
 * through which a task awaits such a job and goes on in the engine's frame.
 */
#include "engine/task/WorkerThread.h"

#include <set>

#include "engine/task/Wait.h"
#include "support/EngineTest.h"

namespace velkaro {
namespace {

using namespace std::chrono_literals;

TEST(WorkerThreadTest, RunsItsJobsInOrderOnOneThreadOfItsOwnAndHandsOnTheirFailures) {
  WorkerThread worker;
  std::vector<int> order;
  std::set<std::thread::id> threads;
  std::vector<std::future<void>> done;
  for (int i = 0; i < 12; ++i) {
    done.push_back(worker.Run([&, i] {
      // The pause gives jobs time to overlap or overtake each other if there were more than one
      // thread.
      std::this_thread::sleep_for(1ms);
      order.push_back(i);
      threads.insert(std::this_thread::get_id());
    }));
  }
  std::future<int> failing = worker.Run([]() -> int { throw std::runtime_error("The disk is gone"); });
  std::future<int> answer = worker.Run([] { return 42; });

  // Waiting for every job first is what makes it correct to read the vector and the set here,
  // since the worker fills them without a lock.
  for (std::future<void>& each : done) each.get();
  EXPECT_THAT(order, testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11));
  EXPECT_EQ(threads.size(), 1u);
  EXPECT_FALSE(threads.contains(std::this_thread::get_id()));
  EXPECT_THAT([&] { failing.get(); }, testing::ThrowsMessage<std::runtime_error>("The disk is gone"));
  // The job after the failing one still runs, so an exception ends only its own job.
  EXPECT_EQ(answer.get(), 42);
}

class OnWorkerTest : public EngineTest {};

TEST_F(OnWorkerTest, TheAwaitingTaskGoesOnAtTheNextFrameHoweverLongTheWorkTakes) {
  int64_t frames = 0;
  std::thread::id worker;
  // The references are parameters and not captures: the closure is gone after this statement,
  // while parameters live on in the coroutine's frame.
  const Task<> slow = [](int64_t& frames, std::thread::id& worker) -> Task<> {
    co_await OnWorker([&worker] {
      std::this_thread::sleep_for(30ms);
      worker = std::this_thread::get_id();
    });
    frames = Time::Frame();
  }(frames, worker);
  const int64_t started = Time::Frame();
  // One tick must be enough although the job sleeps for 30 ms, so the frame has to wait for the
  // work.
  Tick();
  EXPECT_FALSE(slow.IsRunning());
  EXPECT_EQ(frames, started + 1);

  // Every such job goes to the engine's one worker.
  std::thread::id next;
  WorkerThread::Get().Run([&next] { next = std::this_thread::get_id(); }).get();
  EXPECT_EQ(next, worker);
}

TEST_F(OnWorkerTest, AFailureOfTheWorkReachesTheAwaitingTask) {
  std::string caught;
  const Task<> failing = [](std::string& caught) -> Task<> {
    try {
      // The exception is thrown on the worker but surfaces at the await, where the task can catch
      // it.
      co_await OnWorker([] { throw std::runtime_error("Unreadable"); });
    } catch (const std::exception& failure) {
      caught = failure.what();
    }
  }(caught);
  Tick();
  EXPECT_EQ(caught, "Unreadable");
}

}  // namespace
}  // namespace velkaro
