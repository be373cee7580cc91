// A backend without a toolkit, for every host test: windows record what the core
// and the host ask of them, and posted functions run when the test drains the queue.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "framework/backend.h"

namespace vornhal::testing {

// A test steers the window through its public fields and reads back what was recorded. The
// `*_unreadable` and `zoom_fails` switches make the matching call throw, so that error paths can
// be reached without a real toolkit.
class FakeWindow final : public framework::Window {
 public:
  FakeWindow(framework::WindowConfig config, std::vector<std::string> scripts, framework::WindowCallbacks callbacks)
      : config(std::move(config)), scripts(std::move(scripts)), callbacks(std::move(callbacks)) {}

  const std::string& label() const override { return config.label; }
  std::pair<std::uint32_t, std::uint32_t> inner_size_physical() const override {
    if (size_unreadable) throw std::runtime_error("inner size unavailable");
    return {width, height};
  }
  double scale_factor() const override {
    if (scale_unreadable) throw std::runtime_error("scale factor unavailable");
    return scale;
  }
  // The refusal is thrown before anything is recorded, so a failed call leaves both `zoom` and
  // `zoom_calls` as they were.
  void set_zoom(double factor) override {
    if (zoom_fails) throw std::runtime_error("zoom refused");
    zoom = factor;
    ++zoom_calls;
  }
  void set_swipe_navigation(bool enabled) override { swipe = enabled; }
  void emit(std::string_view event, const nlohmann::json& payload) override {
    emitted.emplace_back(std::string(event), payload);
  }
  void evaluate_script(std::string_view) override {}
  void minimize() override { ++minimized; }
  void toggle_maximize() override {}
  bool is_maximized() const override { return false; }
  void start_dragging() override {}
  void close() override {}

  // Delivers a window event as the toolkit would.
  void raise(const framework::WindowEvent& event) { callbacks.on_event(*this, event); }

  framework::WindowConfig config;
  std::vector<std::string> scripts;
  framework::WindowCallbacks callbacks;
  std::vector<std::pair<std::string, nlohmann::json>> emitted;
  std::uint32_t width = 800, height = 600;
  double scale = 1.0;
  bool size_unreadable = false, scale_unreadable = false, zoom_fails = false;
  // Starts at a value that is no real zoom factor, so a test can tell "never set" from a factor of
  // 1.
  double zoom = -1;
  int zoom_calls = 0;
  bool swipe = false;
  int minimized = 0;
};

class FakeClipboard final : public framework::Clipboard {
 public:
  void write_text(const std::string& value) override { text = value; }
  // Calls `done` before returning, not later through the queue.
  void read_text(std::function<void(std::string)> done) override { done(text); }
  // The alternative text becomes the plain text, so a following read_text returns `alt_text`.
  void write_html(const std::string& value, const std::string& alt_text) override {
    html = value;
    text = alt_text;
  }
  void clear() override { text.clear(), html.clear(); }

  std::string text;
  std::string html;
};

class FakeBackend final : public framework::Backend {
 public:
  // The window is stored before `before_setup` sees it, and the caller gets it only after that
  // hook has run. The returned reference stays valid when more windows are added, because the
  // vector moves its unique_ptrs and not the windows they own.
  framework::Window& create_window(const framework::WindowConfig& config, const std::vector<std::string>& scripts,
                                   framework::WindowCallbacks callbacks) override {
    windows.push_back(std::make_unique<FakeWindow>(config, scripts, std::move(callbacks)));
    if (before_setup) before_setup(*windows.back());
    return *windows.back();
  }
  // Does not wait for events: it empties the queue once and returns the stored code. Since exit()
  // only stores that code, functions still queued run even after it is called.
  int run() override {
    drain();
    return exit_code;
  }
  void post(std::function<void()> fn) override {
    std::lock_guard lock(mutex);
    posted.push_back(std::move(fn));
  }
  void exit(int code) override { exit_code = code; }
  framework::Clipboard& clipboard() override { return fake_clipboard; }

  // Runs posted functions until none are left; returns how many ran.
  int drain() {
    int ran = 0;
    for (;;) {
      // The function is moved out under the lock but called after the lock is released. A posted
      // function may itself call post(), which would deadlock on this non-recursive mutex if it
      // were still held. Work posted that way runs in the same drain: one function that posts
      // another makes the result 2.
      std::function<void()> fn;
      {
        std::lock_guard lock(mutex);
        if (posted.empty()) return ran;
        fn = std::move(posted.front());
        posted.pop_front();
      }
      fn();
      ++ran;
    }
  }

  FakeWindow& window(const std::string& label) {
    for (auto& w : windows)
      if (w->label() == label) return *w;
    throw std::out_of_range("no fake window " + label);
  }

  std::function<void(FakeWindow&)> before_setup;  // shapes a window before the setup step runs
  std::vector<std::unique_ptr<FakeWindow>> windows;
  FakeClipboard fake_clipboard;
  std::mutex mutex;
  std::deque<std::function<void()>> posted;
  int exit_code = 0;
};

}  // namespace vornhal::testing
