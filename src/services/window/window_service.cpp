/*
 * Carries out the window operations a page asks for. A call first has its label resolved to a
 * window; then a toolkit query on a window with native state is posted to the event loop and
 * answered there, and everything else is handled at once. Windows without native state get fixed
 * answers for some of those queries and an error for the rest. init must have stored the app
 * before a call can find its window.
 */
#include "window_service.h"

#include <optional>
#include <set>

#include "framework/app.h"

namespace vornhal::services {
namespace {

nlohmann::json point(const framework::ScreenPoint& p) { return {{"x", p.x}, {"y", p.y}}; }
nlohmann::json size(const framework::ScreenSize& s) { return {{"width", s.width}, {"height", s.height}}; }

// A monitor as the page reads it, in physical pixels.
nlohmann::json describe_monitor(const std::optional<framework::MonitorInfo>& monitor) {
  // No monitor becomes JSON null, and so does a missing name below, so the page has to allow for
  // both.
  if (!monitor) return nullptr;
  return {{"name", monitor->name ? nlohmann::json(*monitor->name) : nlohmann::json(nullptr)},
          {"position", point(monitor->position)},
          {"size", size(monitor->size)},
          {"scaleFactor", monitor->scale_factor}};
}

// The state queries only the toolkit can answer (the page's "is the window in
// view" test before an OS notification reads them). Runs on the event-loop
// thread; nullopt for an operation it does not answer.
std::optional<nlohmann::json> toolkit_query(const std::string& op, const framework::Window& window,
                                            framework::Backend& backend) {
  // Read before the operation is looked at, so even "theme" or "cursor_position", which do not use
  // it, fail for a closed window.
  const framework::NativeWindowState state = window.native_state();  // throws once the window is closed
  if (op == "cursor_position") return point(backend.cursor_position());
  if (op == "theme") return nlohmann::json(backend.prefers_dark_theme() ? "dark" : "light");
  if (op == "primary_monitor") return describe_monitor(backend.primary_monitor());
  if (op == "available_monitors") {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& monitor : backend.monitors()) list.push_back(describe_monitor(monitor));
    return list;
  }
  if (op == "is_focused") return nlohmann::json(state.focused);
  if (op == "is_visible") return nlohmann::json(state.visible);
  if (op == "is_minimized") return nlohmann::json(state.minimized);
  if (op == "is_fullscreen") return nlohmann::json(state.fullscreen);
  if (op == "outer_position") return point(state.outer_position);
  if (op == "outer_size") return size(state.outer_size);
  if (op == "inner_position") return point(state.inner_position);
  if (op == "current_monitor") return describe_monitor(state.current_monitor);
  return std::nullopt;
}

}  // namespace

// A page addresses windows by label; it reaches only the windows the app knows.
framework::Window& WindowService::target(const framework::ServiceCall& call) const {
  const auto args = call.arguments();
  // Without a label the call means the window it came from. An unset app_ ends in the same "window
  // not found" error as an unknown label.
  const std::string label = args.optional_string("label").value_or(call.window_label);
  framework::Window* window = app_ ? app_->window(label) : nullptr;
  if (!window) throw framework::CommandError("window not found: " + label);
  return *window;
}

void WindowService::handle(framework::ServiceCall& call, framework::Responder responder) {
  const std::string& op = call.operation;
  framework::Window& window = target(call);
  // Keep these names in step with the branches of toolkit_query: one listed only here would be
  // answered with null, and one handled only there would never be asked.
  static const std::set<std::string, std::less<>> kToolkitQueries = {
      "is_focused",     "is_visible",      "is_minimized",    "is_fullscreen",      "outer_position",  "outer_size",
      "inner_position", "current_monitor", "primary_monitor", "available_monitors", "cursor_position", "theme"};
  if (window.has_native_state() && kToolkitQueries.count(op)) {
    // The task may run after this method has returned, so op and responder are captured as copies.
    // The window and the backend are captured by reference and must still exist when it runs.
    app_->run_on_loop([&window, &backend = app_->backend(), op, responder] {
      // An exception here is past the reach of whoever called handle, so it is turned into a
      // rejection and the page still gets its answer.
      try {
        responder.resolve(toolkit_query(op, window, backend).value_or(nullptr));
      } catch (const std::exception& error) {
        responder.reject(error.what());
      }
    });
    return;
  }
  if (op == "minimize") {
    window.minimize();
  } else if (op == "toggle_maximize" || op == "internal_toggle_maximize") {
    window.toggle_maximize();
  } else if (op == "start_dragging") {
    window.start_dragging();
  } else if (op == "close") {
    window.close();
  } else if (op == "destroy") {
    window.destroy();
  } else if (op == "is_maximized") {
    return responder.resolve(window.is_maximized());
  } else if (op == "inner_size") {
    const auto [width, height] = window.inner_size_physical();
    return responder.resolve({{"width", width}, {"height", height}});
  } else if (op == "scale_factor") {
    return responder.resolve(window.scale_factor());
  } else if (op == "is_resizable" || op == "is_maximizable" || op == "is_minimizable" || op == "is_closable" ||
             op == "is_visible" || op == "is_enabled" || op == "is_focused") {
    // Fixed answers, not read from the window. is_visible and is_focused get here only when the
    // window has no native state; otherwise the loop query above has already taken them. The same
    // holds for is_fullscreen and is_minimized below.
    return responder.resolve(true);
  } else if (op == "is_decorated" || op == "is_fullscreen" || op == "is_minimized" || op == "is_always_on_top") {
    return responder.resolve(false);
  } else if (op == "title") {
    // The title comes from the app's configuration, not from the live window; a window with no
    // entry there gives an empty string.
    return responder.resolve(app_->config().window(window.label()) ? app_->config().window(window.label())->title
                                                                   : std::string());
  } else {
    throw framework::CommandError("plugin:window|" + op + " is not supported by this host");
  }
  // Reached only by the operations that act, such as minimize or close: the queries have returned
  // with their own answer and an unknown operation has thrown. Each call is thus answered once
  // here.
  responder.resolve(nullptr);
}

}  // namespace vornhal::services
