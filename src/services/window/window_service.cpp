#include "window_service.h"

#include <optional>
#include <set>

#include <gtk/gtk.h>

#include "framework/app.h"
#include "framework/gtk/gtk_web_window.h"

namespace vornhal::services {
namespace {

nlohmann::json point(int x, int y, int scale) { return {{"x", x * scale}, {"y", y * scale}}; }
nlohmann::json size(int width, int height, int scale) { return {{"width", width * scale}, {"height", height * scale}}; }

// A monitor as the page reads it, in physical pixels.
nlohmann::json describe_monitor(GdkMonitor* monitor) {
  if (!monitor) return nullptr;
  GdkRectangle area{};
  gdk_monitor_get_geometry(monitor, &area);
  const int scale = gdk_monitor_get_scale_factor(monitor);
  const char* model = gdk_monitor_get_model(monitor);
  return {{"name", model ? nlohmann::json(model) : nlohmann::json(nullptr)},
          {"position", point(area.x, area.y, scale)},
          {"size", size(area.width, area.height, scale)},
          {"scaleFactor", scale}};
}

GdkMonitor* primary_monitor(GdkDisplay* display) {
  GdkMonitor* primary = gdk_display_get_primary_monitor(display);
  return primary ? primary : gdk_display_get_monitor(display, 0);
}

// The state queries only the toolkit's window can answer (the page's "is the
// window in view" test before an OS notification reads them). Runs on the
// event-loop thread; nullopt for an operation it does not answer.
std::optional<nlohmann::json> toolkit_query(const std::string& op, framework::gtk::GtkWebWindow& window) {
  GtkWindow* native = window.native_window();
  GdkWindow* gdk_window = gtk_widget_get_window(GTK_WIDGET(native));
  GdkDisplay* display = gtk_widget_get_display(GTK_WIDGET(native));
  const int scale = gtk_widget_get_scale_factor(GTK_WIDGET(native));
  const GdkWindowState state = gdk_window ? gdk_window_get_state(gdk_window) : GdkWindowState(0);
  if (op == "is_focused") return nlohmann::json(gtk_window_is_active(native) == TRUE);
  if (op == "is_visible") return nlohmann::json(gtk_widget_get_visible(GTK_WIDGET(native)) == TRUE);
  if (op == "is_minimized") return nlohmann::json((state & GDK_WINDOW_STATE_ICONIFIED) != 0);
  if (op == "is_fullscreen") return nlohmann::json((state & GDK_WINDOW_STATE_FULLSCREEN) != 0);
  if (op == "outer_position" || op == "outer_size") {
    GdkRectangle frame{};
    if (gdk_window) {
      gdk_window_get_frame_extents(gdk_window, &frame);
    } else {
      gtk_window_get_position(native, &frame.x, &frame.y);
      gtk_window_get_size(native, &frame.width, &frame.height);
    }
    return op == "outer_position" ? point(frame.x, frame.y, scale) : size(frame.width, frame.height, scale);
  }
  if (op == "inner_position") {
    int x = 0, y = 0;
    if (gdk_window) gdk_window_get_origin(gdk_window, &x, &y);
    return point(x, y, scale);
  }
  if (op == "current_monitor") {
    return describe_monitor(gdk_window ? gdk_display_get_monitor_at_window(display, gdk_window)
                                       : primary_monitor(display));
  }
  if (op == "primary_monitor") return describe_monitor(primary_monitor(display));
  if (op == "available_monitors") {
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < gdk_display_get_n_monitors(display); ++i) list.push_back(describe_monitor(gdk_display_get_monitor(display, i)));
    return list;
  }
  if (op == "cursor_position") {
    int x = 0, y = 0;
    gdk_device_get_position(gdk_seat_get_pointer(gdk_display_get_default_seat(display)), nullptr, &x, &y);
    return point(x, y, scale);
  }
  if (op == "theme") {
    gboolean dark = FALSE;
    g_object_get(gtk_settings_get_default(), "gtk-application-prefer-dark-theme", &dark, nullptr);
    return nlohmann::json(dark ? "dark" : "light");
  }
  return std::nullopt;
}

}  // namespace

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
  static const std::set<std::string, std::less<>> kToolkitQueries = {
      "is_focused",     "is_visible",      "is_minimized",    "is_fullscreen",      "outer_position",
      "outer_size",     "inner_position",  "current_monitor", "primary_monitor",    "available_monitors",
      "cursor_position", "theme"};
  auto* toolkit_window = dynamic_cast<framework::gtk::GtkWebWindow*>(&window);
  if (toolkit_window && kToolkitQueries.count(op)) {
    app_->run_on_loop([toolkit_window, op, responder] {
      if (!toolkit_window->alive()) return responder.reject("window not found: " + toolkit_window->label());
      try {
        responder.resolve(toolkit_query(op, *toolkit_window).value_or(nullptr));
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
