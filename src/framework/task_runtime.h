// A small pool of worker threads for asynchronous commands and service work.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace vornhal::framework {

class TaskRuntime {
 public:
  explicit TaskRuntime(unsigned threads = 0);  // 0: one per core, at least 2, at most 8
  ~TaskRuntime();                              // finishes running tasks, drops queued ones
  TaskRuntime(const TaskRuntime&) = delete;
  TaskRuntime& operator=(const TaskRuntime&) = delete;

  // Queues a task; false once the runtime is shutting down. A task that throws is contained.
  bool spawn(std::function<void()> task);
  // Drops queued tasks and waits for the running ones.
  void shutdown();
  // The same, waiting no later than deadline: workers still running a task then
  // are left to finish on their own (detached). True when every worker ended.
  bool shutdown_until(std::chrono::steady_clock::time_point deadline);
  std::size_t thread_count() const { return workers_.size(); }

 private:
  // Shared with the workers, so a worker left running never touches a freed runtime.
  struct State {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable ended;
    std::deque<std::function<void()>> queue;
    bool stopping = false;
    unsigned running_workers = 0;
  };
  static void work(const std::shared_ptr<State>& state);

  std::shared_ptr<State> state_ = std::make_shared<State>();
  std::vector<std::thread> workers_;
};

}  // namespace vornhal::framework
