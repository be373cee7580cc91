// A backend without a toolkit: windows record what the core asks of them, and
// posted functions run when the test drains the queue.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "framework/backend.h"

namespace vornhal::testing {

// Records requests in public fields that tests read directly, and keeps the callbacks so that a
// test can raise events itself. Size and scale are fixed values.
class FakeWindow : public framework::Window {
 public:
  FakeWindow(framework::WindowConfig config, std::vector<std::string> scripts, framework::WindowCallbacks callbacks)
      : config(std::move(config)), scripts(std::move(scripts)), callbacks(std::move(callbacks)) {}

  // The reference points into config, so it is valid only as long as the window.
  const std::string& label() const override { return config.label; }
  std::pair<std::uint32_t, std::uint32_t> inner_size_physical() const override { return {800, 600}; }
  double scale_factor() const override { return 1.0; }
  void set_zoom(double factor) override { zoom = factor; }
  void set_swipe_navigation(bool enabled) override { swipe = enabled; }
  // Copies both arguments, because the view and the payload may be gone when a test looks at them.
  void emit(std::string_view event, const nlohmann::json& payload) override {
    emitted.emplace_back(std::string(event), payload);
  }
  void evaluate_script(std::string_view) override {}
  void minimize() override { ++minimized; }
  void toggle_maximize() override {}
  bool is_maximized() const override { return false; }
  void start_dragging() override {}
  void close() override {}

  framework::WindowConfig config;
  std::vector<std::string> scripts;
  framework::WindowCallbacks callbacks;
  std::vector<std::pair<std::string, nlohmann::json>> emitted;
  double zoom = 0;
  bool swipe = false;
  int minimized = 0;
};

class FakeBackend : public framework::Backend {
 public:
  framework::Window& create_window(const framework::WindowConfig& config, const std::vector<std::string>& scripts,
                                   framework::WindowCallbacks callbacks) override {
    // Windows are held by pointer so that references handed out earlier stay valid when the vector
    // grows.
    windows.push_back(std::make_unique<FakeWindow>(config, scripts, std::move(callbacks)));
    return *windows.back();
  }
  // Returns once the queue is empty instead of waiting for more work.
  int run() override {
    drain();
    return exit_code;
  }
  // Locked because worker threads may post while the test thread drains.
  void post(std::function<void()> fn) override {
    std::lock_guard lock(mutex);
    posted.push_back(std::move(fn));
  }
  // Only stores the code for run to return; functions still queued are not dropped.
  void exit(int code) override { exit_code = code; }

  // Runs posted functions until none are left; returns how many ran.
  int drain() {
    int ran = 0;
    for (;;) {
      std::function<void()> fn;
      {
        std::lock_guard lock(mutex);
        if (posted.empty()) return ran;
        fn = std::move(posted.front());
        posted.pop_front();
      }
      // Called without the lock: fn may post again, and locking the same std::mutex twice on one
      // thread would deadlock.
      fn();
      ++ran;
    }
  }

  std::vector<std::unique_ptr<FakeWindow>> windows;
  std::mutex mutex;
  std::deque<std::function<void()>> posted;
  int exit_code = 0;
};

}  // namespace vornhal::testing
