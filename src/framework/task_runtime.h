// A small pool of worker threads for asynchronous commands and service work.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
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
  void shutdown();
  std::size_t thread_count() const { return workers_.size(); }

 private:
  void work();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> queue_;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace vornhal::framework
