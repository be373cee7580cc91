// Test build only: the scenario service of the desktop end-to-end test. It injects
// the compiled-in scenario script (with the run's settings from the environment
// variable VORNHAL_E2E_CONFIG) into the page, and answers the script's test
// commands: reports printed on standard output, a close request made as the
// system makes it, a real pointer drag through XTest, the list of host
// commands the page sent, the downloads the web view started (recorded and
// cancelled in place of the save dialog), the script dialogs any frame raised,
// a snapshot of the page as drawn, and the addresses the system's browser was
// asked to open (the run's stand-in browser writes them to VORNHAL_E2E_OPENED).
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "framework/gtk/downloads.h"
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

// Every download reaches the save dialog's place; here it is recorded and refused.
nlohmann::json started_downloads = nlohmann::json::array();

void record_download(GtkWindow*, const std::string& suggested_name, framework::gtk::DestinationAnswer answer) {
  started_downloads.push_back(suggested_name);
  answer(std::nullopt);
}

// Script dialogs (alert, confirm, prompt) of any frame of the view, once watched:
// recorded and closed at once, so a test can tell whether some frame ran one.
nlohmann::json script_dialogs = nlohmann::json::array();

gboolean on_script_dialog(WebKitWebView*, WebKitScriptDialog* dialog, gpointer) {
  script_dialogs.push_back({{"type", static_cast<int>(webkit_script_dialog_get_dialog_type(dialog))},
                            {"message", webkit_script_dialog_get_message(dialog)}});
  return TRUE;
}

// The share (0..1) of near-black pixels in a region of an image surface, given as
// fractions of its size.
double dark_share(cairo_surface_t* surface, double fx, double fy, double fw, double fh) {
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int x0 = std::max(0, static_cast<int>(fx * width)), x1 = std::min(width, static_cast<int>((fx + fw) * width));
  const int y0 = std::max(0, static_cast<int>(fy * height)),
            y1 = std::min(height, static_cast<int>((fy + fh) * height));
  long dark = 0, all = 0;
  for (int y = y0; y < y1; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = x0; x < x1; ++x, ++all) {
      const std::uint32_t pixel = row[x];  // ARGB32, native order
      if (((pixel >> 16) & 0xff) < 48 && ((pixel >> 8) & 0xff) < 48 && (pixel & 0xff) < 48) ++dark;
    }
  }
  return all ? static_cast<double>(dark) / static_cast<double>(all) : 0.0;
}

// Takes a snapshot of the web view as drawn (frames included), writes it as a PNG to
// the run's folder, and answers its path and the share of near-black pixels in the
// region {fx, fy, fw, fh} (fractions of the view's size).
void snapshot(framework::gtk::GtkWebWindow& window, const nlohmann::json& args, framework::Responder responder) {
  const char* dir = std::getenv("VORNHAL_E2E_SNAPSHOTS");
  const std::string name = args.value("name", "");
  if (!dir || !*dir || name.empty() || name.find_first_of("/\\") != std::string::npos) {
    responder.reject("no snapshot folder or a bad name");
    return;
  }
  struct Job {
    std::string path;
    nlohmann::json region;
    framework::Responder responder;
  };
  auto* job =
      new Job{std::string(dir) + "/" + name + ".png", args.value("region", nlohmann::json::object()), responder};
  webkit_web_view_get_snapshot(
      window.web_view(), WEBKIT_SNAPSHOT_REGION_VISIBLE, WEBKIT_SNAPSHOT_OPTIONS_NONE, nullptr,
      [](GObject* view, GAsyncResult* result, gpointer data) {
        std::unique_ptr<Job> job(static_cast<Job*>(data));
        GError* error = nullptr;
        cairo_surface_t* drawn = webkit_web_view_get_snapshot_finish(WEBKIT_WEB_VIEW(view), result, &error);
        if (!drawn) {
          job->responder.reject(error ? error->message : "no snapshot");
          if (error) g_error_free(error);
          return;
        }
        // Copied onto an image surface of known layout, whatever kind the view answered.
        double sx = 1, sy = 1;
        cairo_surface_get_device_scale(drawn, &sx, &sy);
        cairo_t* probe = cairo_create(drawn);
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        cairo_clip_extents(probe, &x1, &y1, &x2, &y2);
        cairo_destroy(probe);
        cairo_surface_t* image =
            cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(x2 - x1), static_cast<int>(y2 - y1));
        cairo_t* painter = cairo_create(image);
        cairo_set_source_surface(painter, drawn, -x1, -y1);
        cairo_paint(painter);
        cairo_destroy(painter);
        cairo_surface_flush(image);
        cairo_surface_destroy(drawn);
        const auto& r = job->region;
        const double share =
            dark_share(image, r.value("fx", 0.0), r.value("fy", 0.0), r.value("fw", 1.0), r.value("fh", 1.0));
        const bool written = cairo_surface_write_to_png(image, job->path.c_str()) == CAIRO_STATUS_SUCCESS;
        cairo_surface_destroy(image);
        if (written)
          job->responder.resolve({{"path", job->path}, {"darkShare", share}});
        else
          job->responder.reject("could not write " + job->path);
      },
      job);
}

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
  g_timeout_add(
      100,
      [](gpointer data) -> gboolean {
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
      },
      state);
}

bool handle_test_command(framework::CommandRequest& request) {
  const std::string& command = request.command;
  if (command == "e2e_report") {
    print_report(request.args);
    request.responder.resolve(nullptr);
    return true;
  }
  if (command == "e2e_downloads") {
    request.responder.resolve(started_downloads);
    return true;
  }
  if (command == "e2e_opened") {
    nlohmann::json opened = nlohmann::json::array();
    const char* path = std::getenv("VORNHAL_E2E_OPENED");
    if (std::FILE* file = path ? std::fopen(path, "r") : nullptr) {
      std::string line;
      for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) {
        if (c != '\n') {
          line.push_back(static_cast<char>(c));
        } else if (!line.empty()) {
          opened.push_back(line);
          line.clear();
        }
      }
      std::fclose(file);
    }
    request.responder.resolve(opened);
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
      if (command == "e2e_finish")
        window->destroy();
      else
        window->close();  // as the window manager's close button does
    }
    return true;
  }
  if (command == "e2e_snapshot") {
    auto* gtk_window = dynamic_cast<framework::gtk::GtkWebWindow*>(window);
    if (!gtk_window) {
      request.responder.reject("no GTK window");
      return true;
    }
    snapshot(*gtk_window, request.args, request.responder);
    return true;
  }
  if (command == "e2e_watch_dialogs") {
    auto* gtk_window = dynamic_cast<framework::gtk::GtkWebWindow*>(window);
    static bool watching = false;
    if (gtk_window && !watching) {
      g_signal_connect(gtk_window->web_view(), "script-dialog", G_CALLBACK(on_script_dialog), nullptr);
      watching = true;
    }
    request.responder.resolve(watching);
    return true;
  }
  if (command == "e2e_dialogs") {
    request.responder.resolve(script_dialogs);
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
  framework::gtk::set_destination_chooser_for_tests(record_download);
  builder.service(std::make_unique<ScenarioService>());
  builder.command_handler(handle_test_command);
}

}  // namespace vornhal::host
