#include "window_service.h"

#include "framework/app.h"

namespace vornhal::services {

// A page addresses windows by label; it reaches only the windows the app knows.
framework::Window& WindowService::target(const framework::ServiceCall& call) const {
  const auto args = call.arguments();
  const std::string label = args.optional_string("label").value_or(call.window_label);
  framework::Window* window = app_ ? app_->window(label) : nullptr;
  if (!window) throw framework::CommandError("window not found: " + label);
  return *window;
}

void WindowService::handle(framework::ServiceCall& call, framework::Responder responder) {
  const std::string& op = call.operation;
  framework::Window& window = target(call);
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
             op == "is_visible" || op == "is_enabled") {
    return responder.resolve(true);
  } else if (op == "is_decorated" || op == "is_fullscreen" || op == "is_minimized" || op == "is_always_on_top") {
    return responder.resolve(false);
  } else if (op == "title") {
    return responder.resolve(app_->config().window(window.label()) ? app_->config().window(window.label())->title
                                                                   : std::string());
  } else {
    throw framework::CommandError("plugin:window|" + op + " is not supported by this host");
  }
  responder.resolve(nullptr);
}

}  // namespace vornhal::services
