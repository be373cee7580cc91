// Test build only: the scenario service of the desktop end-to-end test. It injects
// the compiled-in scenario script (with the run's settings from the environment
// variable VORNHAL_E2E_CONFIG) into the page, and answers the script's test
// commands: reports printed on standard output, a close request made as the
// system makes it, a real pointer drag through XTest, and the list of host
// commands the page sent.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

#include "framework/gtk/gtk_web_window.h"
#include "host_commands.h"
#include "scenario_script.h"
#include "test_probe.h"

namespace vornhal::host {
namespace {

constexpr const char* kReportPrefix = "VORNHAL-E2E ";

class ScenarioService final : public framework::Service {
 public:
  std::string name() const override { return "test-scenario"; }
  std::vector<std::string> page_scripts() const override {
    const char* config = std::getenv("VORNHAL_E2E_CONFIG");
    nlohmann::json settings = nlohmann::json::object();
    if (config && *config) settings = nlohmann::json::parse(config, nullptr, false);
    if (settings.is_discarded() || !settings.is_object()) settings = nlohmann::json::object();
    return {"window.__VORNHAL_E2E__ = " + settings.dump() + ";\n" + e2e::kScenarioScript};
  }
  void handle(framework::ServiceCall& call, framework::Responder) override { throw framework::unknown_operation(call); }
};

std::mutex commands_mutex;
nlohmann::json sent_commands = nlohmann::json::array();

void print_report(const nlohmann::json& report) {
  std::printf("%s%s\n", kReportPrefix, report.dump().c_str());
  std::fflush(stdout);
}

Display* x_display() { return GDK_DISPLAY_XDISPLAY(gdk_display_get_default()); }

void fake_motion(int x, int y) {
  XTestFakeMotionEvent(x_display(), -1, x, y, CurrentTime);
  XFlush(x_display());
}

void fake_button(bool pressed) {
  XTestFakeButtonEvent(x_display(), 1, pressed ? True : False, CurrentTime);
  XFlush(x_display());
}

nlohmann::json window_position(GtkWindow* window) {
  int x = 0, y = 0;
  gdk_window_get_root_origin(gtk_widget_get_window(GTK_WIDGET(window)), &x, &y);
  return {{"x", x}, {"y", y}};
}

// Presses the pointer at a point of the page (given as fractions of its size),
// moves it by (dx, dy) in steps and releases it, as a user's drag; answers the
// window's position before and after.
void drag(framework::gtk::GtkWebWindow& window, double fx, double fy, int dx, int dy, framework::Responder responder) {
  GtkWidget* view = GTK_WIDGET(window.web_view());
  int ox = 0, oy = 0;
  gdk_window_get_origin(gtk_widget_get_window(view), &ox, &oy);
  const int x = ox + static_cast<int>(fx * gtk_widget_get_allocated_width(view));
  const int y = oy + static_cast<int>(fy * gtk_widget_get_allocated_height(view));
  struct Drag {
    GtkWindow* native;
    int x, y, dx, dy, step = 0;
    nlohmann::json before;
    framework::Responder responder;
  };
  auto* state = new Drag{window.native_window(), x, y, dx, dy, 0, window_position(window.native_window()), responder};
  fake_motion(x, y);
  // 0: press; 1..5: wait for the page to ask for the drag; 6..15: move; 16: release; 20: answer.
  g_timeout_add(100, [](gpointer data) -> gboolean {
    auto* d = static_cast<Drag*>(data);
    const int step = d->step++;
    if (step == 0) {
      fake_button(true);
    } else if (step >= 6 && step <= 15) {
      const int k = step - 5;
      fake_motion(d->x + d->dx * k / 10, d->y + d->dy * k / 10);
    } else if (step == 16) {
      fake_button(false);
    } else if (step == 20) {
      d->responder.resolve({{"before", d->before}, {"after", window_position(d->native)}});
      delete d;
      return G_SOURCE_REMOVE;
    }
    return G_SOURCE_CONTINUE;
  }, state);
}

bool handle_test_command(framework::CommandRequest& request) {
  const std::string& command = request.command;
  if (command == "e2e_report") {
    print_report(request.args);
    request.responder.resolve(nullptr);
    return true;
  }
  if (command == "e2e_commands") {
    std::lock_guard lock(commands_mutex);
    request.responder.resolve(sent_commands);
    return true;
  }
  framework::Window* window = request.app.window("main");
  if (command == "e2e_request_close" || command == "e2e_finish") {
    request.responder.resolve(nullptr);
    if (window) {
      if (command == "e2e_finish") window->destroy();
      else window->close();  // as the window manager's close button does
    }
    return true;
  }
  if (command == "e2e_drag") {
    auto* gtk_window = dynamic_cast<framework::gtk::GtkWebWindow*>(window);
    if (!gtk_window) {
      request.responder.reject("no GTK window");
      return true;
    }
    const auto& a = request.args;
    drag(*gtk_window, a.value("fx", 0.5), a.value("fy", 0.5), a.value("dx", 0), a.value("dy", 0), request.responder);
    return true;
  }
  {
    std::lock_guard lock(commands_mutex);
    sent_commands.push_back({{"command", command}, {"args", request.args}});
  }
  return handle_command(request);
}

}  // namespace

void install_test_probe(framework::Builder& builder) {
  builder.service(std::make_unique<ScenarioService>());
  builder.command_handler(handle_test_command);
}

}  // namespace vornhal::host
