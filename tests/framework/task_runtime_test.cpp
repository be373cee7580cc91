// The task runtime's lanes and its bounded shutdown.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>

#include "app_fixture.h"
#include "framework/task_runtime.h"

namespace vf = vornhal::framework;
namespace vt = vornhal::testing;

namespace {

TEST(TaskRuntime, ShutdownLeavesATaskThatWillNotStopBehindAfterTheBound) {
  // Shared ownership lets the task go on using the promise and the flag after shutdown has given
  // up on it.
  auto release = std::make_shared<std::promise<void>>();
  auto finished = std::make_shared<std::atomic<bool>>(false);
  vf::TaskRuntime runtime(1);
  ASSERT_TRUE(runtime.spawn([gate = release->get_future().share(), finished] {
    gate.wait();
    finished->store(true);
  }));
  // Gives the worker time to start the task, so that shutdown meets a running task and not a
  // queued one.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  const auto started = std::chrono::steady_clock::now();
  EXPECT_FALSE(runtime.shutdown_until(started + std::chrono::milliseconds(200)));
  // Far above the 200 ms bound, to tolerate slow machines while still catching an endless wait.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
  EXPECT_FALSE(runtime.spawn([] {}));
  release->set_value();  // the task left behind ends on its own
  // Polls for about one second at least: 500 rounds of 2 ms.
  for (int i = 0; i < 500 && !finished->load(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  EXPECT_TRUE(finished->load());
}

TEST(TaskRuntime, ShutdownWaitsForTasksThatEndInTime) {
  std::atomic<int> done{0};
  vf::TaskRuntime runtime(2);
  for (int i = 0; i < 2; ++i)
    runtime.spawn([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      ++done;
    });
  // Both tasks should have started but still have some 40 ms to go, so shutdown really has to
  // wait.
  std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(runtime.shutdown_until(std::chrono::steady_clock::now() + std::chrono::seconds(5)));
  EXPECT_EQ(done.load(), 2);
}

// Stalled network work never keeps file work waiting: the lanes have their own workers.
TEST(TaskRuntime, FileWorkRunsWhileEveryNetworkWorkerIsStalled) {
  vt::AppFixture f;
  auto release = std::make_shared<std::promise<void>>();
  auto gate = release->get_future().share();
  // Two tasks more than there are workers: with 4 workers, 4 tasks block and 2 stay queued.
  for (unsigned i = 0; i < f.app->network_tasks().thread_count() + 2; ++i)
    f.app->network_tasks().spawn([gate] { gate.wait(); });
  std::promise<void> saved;
  f.app->tasks().spawn([&] { saved.set_value(); });
  // The time limit turns a stall into a failed check instead of a hanging test.
  EXPECT_EQ(saved.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
  release->set_value();
}

}  // namespace
