/*
 * Runs queued tasks on a fixed set of threads that share one State. spawn appends under the mutex
 * and wakes a worker; work takes tasks from the front and runs them unlocked. Shutdown sets
 * stopping, empties the queue and waits for running_workers to fall, which each worker lowers as
 * it leaves.
 */
#include "framework/task_runtime.h"

#include <algorithm>

namespace vornhal::framework {

TaskRuntime::TaskRuntime(unsigned threads) {
  if (threads == 0) threads = std::clamp(std::thread::hardware_concurrency(), 2u, 8u);
  // Set before the first thread starts, since a worker lowers it on exit.
  state_->running_workers = threads;
  for (unsigned i = 0; i < threads; ++i) workers_.emplace_back([state = state_] { work(state); });
}

TaskRuntime::~TaskRuntime() { shutdown(); }

bool TaskRuntime::spawn(std::function<void()> task) {
  {
    std::lock_guard lock(state_->mutex);
    if (state_->stopping) return false;
    state_->queue.push_back(std::move(task));
  }
  state_->wake.notify_one();
  return true;
}

void TaskRuntime::shutdown() { shutdown_until(std::chrono::steady_clock::time_point::max()); }

bool TaskRuntime::shutdown_until(std::chrono::steady_clock::time_point deadline) {
  std::deque<std::function<void()>> dropped;
  bool all_ended = true;
  {
    std::unique_lock lock(state_->mutex);
    // A repeated call, such as the destructor's after an explicit shutdown, finds nothing left to
    // wait for.
    if (state_->stopping && workers_.empty()) return true;
    state_->stopping = true;
    dropped.swap(state_->queue);
    state_->wake.notify_all();
    // A worker calling shutdown from inside a task is itself still running.
    const bool on_worker = std::any_of(workers_.begin(), workers_.end(),
                                       [](const std::thread& w) { return w.get_id() == std::this_thread::get_id(); });
    // A worker cannot wait for its own end: with 4 workers, a call from inside a task waits until
    // 1 is left.
    const unsigned own = on_worker ? 1u : 0u;
    if (deadline == std::chrono::steady_clock::time_point::max()) {
      state_->ended.wait(lock, [&] { return state_->running_workers <= own; });
    } else {
      all_ended = state_->ended.wait_until(lock, deadline, [&] { return state_->running_workers <= own; });
    }
  }
  for (auto& w : workers_) {
    if (!w.joinable()) continue;
    // Joining is short here, as the workers have already left their loops; the calling worker is
    // detached because joining itself would deadlock.
    if (all_ended && w.get_id() != std::this_thread::get_id()) {
      w.join();
    } else {
      w.detach();
    }
  }
  workers_.clear();
  dropped.clear();  // destroyed outside the lock: their captured replies may answer now
  return all_ended;
}

void TaskRuntime::work(const std::shared_ptr<State>& state) {
  for (;;) {
    std::function<void()> task;
    {
      std::unique_lock lock(state->mutex);
      state->wake.wait(lock, [&] { return state->stopping || !state->queue.empty(); });
      // Tested before the queue, so no further task starts once stopping is set.
      if (state->stopping) {
        --state->running_workers;
        state->ended.notify_all();
        return;
      }
      task = std::move(state->queue.front());
      state->queue.pop_front();
    }
    try {
      task();
    } catch (...) {
      // A failing task must not take the worker down; its reply reports the failure.
    }
  }
}

}  // namespace vornhal::framework
