/*
 * Sets the main window's zoom at start-up and keeps it right as the window changes. One
 * UserZoomState is shared by the app's managed state, where set_user_zoom writes it, and the
 * window-event handler, which reads it on each resize or scale change.
 */
#include "main_window.h"

#include <optional>
#include <stdexcept>

#include "zoom_policy.h"

namespace vornhal::host {
namespace {

std::optional<std::uint32_t> try_width(const framework::Window& window) {
  try {
    return window.inner_size_physical().first;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<double> try_scale(const framework::Window& window) {
  try {
    return window.scale_factor();
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

void setup_main_window(framework::App& app) {
  framework::Window* window = app.window(kMainWindowLabel);
  if (!window) throw std::runtime_error("the window \"main\" does not exist");
  auto zoom = std::make_shared<UserZoomState>(1.0);
  // Registered under its type, which is how the set_user_zoom command finds this same object.
  app.state().manage<UserZoomState>(zoom);
  // Unlike the window events, the setup step fails when a value cannot be read.
  const std::uint32_t width = window->inner_size_physical().first;
  const double scale = window->scale_factor();
  window->set_zoom(effective_zoom(zoom->get(), zoom_base(width, scale)));
  // Capturing the shared pointer keeps the state alive as long as the handler, and lets it see
  // factors stored later.
  app.on_window_event(kMainWindowLabel, [zoom](framework::Window& w, const framework::WindowEvent& event) {
    on_main_window_event(w, zoom, event);
  });
  try {
    enable_swipe_navigation(*window);
  } catch (const std::exception&) {
    // swipe navigation stays as the web view has it
  }
}

void on_main_window_event(framework::Window& window, const std::shared_ptr<UserZoomState>& zoom,
                          const framework::WindowEvent& event) {
  const double factor = zoom->get();
  // Just a starting value: both handled event kinds replace it, and other kinds return before it
  // is used.
  double base = 0.9;
  switch (event.kind) {
    case framework::WindowEventKind::Resized:
      // The event carries the new width, so only the scale is read from the window; a scale change
      // does the reverse.
      base = zoom_base(event.physical_width, try_scale(window));
      break;
    case framework::WindowEventKind::ScaleFactorChanged:
      base = zoom_base(try_width(window), event.scale_factor);
      break;
    default:
      return;
  }
  try {
    window.set_zoom(effective_zoom(factor, base));
  } catch (const std::exception&) {
    // a failed zoom in a window event changes nothing
  }
}

void enable_swipe_navigation(framework::Window& window) { window.set_swipe_navigation(true); }

}  // namespace vornhal::host
