// A backend without a toolkit: windows that record what the host does to them.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>

#include "framework/backend.h"

namespace vornhal::testing {

// Tests set the public size, scale and failure flags and read back the zoom and swipe values the
// host leaves; the operations with empty bodies leave no trace.
class FakeWindow final : public framework::Window {
 public:
  FakeWindow(std::string label, framework::WindowCallbacks callbacks)
      : label_(std::move(label)), callbacks(std::move(callbacks)) {}

  const std::string& label() const override { return label_; }
  std::pair<std::uint32_t, std::uint32_t> inner_size_physical() const override {
    if (size_unreadable) throw std::runtime_error("inner size unavailable");
    return {width, height};
  }
  double scale_factor() const override {
    if (scale_unreadable) throw std::runtime_error("scale factor unavailable");
    return scale;
  }
  void set_zoom(double factor) override {
    // Throws before touching zoom or zoom_calls, so after a refused call both still describe the
    // last accepted one.
    if (zoom_fails) throw std::runtime_error("zoom refused");
    zoom = factor;
    ++zoom_calls;
  }
  void set_swipe_navigation(bool enabled) override { swipe = enabled; }
  void emit(std::string_view, const nlohmann::json&) override {}
  void evaluate_script(std::string_view) override {}
  void minimize() override {}
  void toggle_maximize() override {}
  bool is_maximized() const override { return false; }
  void start_dragging() override {}
  void close() override {}

  // Goes straight to the callback and not through the backend's queue, so a test can check the
  // effect without calling run().
  void raise(const framework::WindowEvent& event) { callbacks.on_event(*this, event); }

  std::uint32_t width = 800, height = 600;
  double scale = 1.0;
  bool size_unreadable = false, scale_unreadable = false, zoom_fails = false;
  // Stays at -1 until the first accepted set_zoom, which tells "never zoomed" from a real factor.
  double zoom = -1;
  int zoom_calls = 0;
  bool swipe = false;
  framework::WindowCallbacks callbacks;

 private:
  std::string label_;
};

class FakeBackend final : public framework::Backend {
 public:
  framework::Window& create_window(const framework::WindowConfig& config, const std::vector<std::string>&,
                                   framework::WindowCallbacks callbacks) override {
    auto window = std::make_unique<FakeWindow>(config.label, std::move(callbacks));
    if (before_setup) before_setup(*window);
    // The map owns the window: the returned reference is valid until the label is used again or
    // the backend is destroyed.
    windows[config.label] = std::move(window);
    return *windows[config.label];
  }
  int run() override {
    // Drains the queue and returns instead of waiting for more work. Each function is taken off
    // before it is called, and the queue is checked again afterwards, so work posted by a running
    // function is run in the same pass.
    while (!posted.empty()) {
      auto fn = std::move(posted.front());
      posted.pop_front();
      fn();
    }
    return 0;
  }
  void post(std::function<void()> fn) override { posted.push_back(std::move(fn)); }
  void exit(int) override {}

  std::function<void(FakeWindow&)> before_setup;  // shapes the window before the setup step runs
  std::map<std::string, std::unique_ptr<FakeWindow>> windows;
  std::deque<std::function<void()>> posted;
};

}  // namespace vornhal::testing
