// The GTK backend for real: a window with a web view, a tiny page served through
// the local scheme, the bridge both ways and the window's events.
#include <chrono>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "framework/gtk/gtk_backend.h"
#include "framework/gtk/gtk_web_window.h"
#include "pump_until.h"

namespace vornhal::framework::gtk {
namespace {

// A minimal bridge following the transport of framework/backend.h.
constexpr const char* kTestBridge = R"JS(
window.__VORNHAL_INTERNALS__ = {
  next: 1, calls: {},
  invoke(cmd, args) {
    const id = this.next++;
    return new Promise((resolve, reject) => {
      this.calls[id] = { resolve, reject };
      window.webkit.messageHandlers.vornhal_ipc.postMessage(JSON.stringify({ id, cmd, args }));
    });
  },
  onReply(id, ok, payload) { const c = this.calls[id]; delete this.calls[id]; (ok ? c.resolve : c.reject)(payload); },
  onEvent(name, payload) { this.invoke('report', { kind: 'event', name, payload }); },
};
)JS";

// The steps run one after another, because each call or fetch is awaited before the next begins.
// "ready" is posted last, so a test that has seen it can read the "echo", "failed", "async" and
// "assets" reports without waiting again. The rejected "fail" call lands in the catch block, which
// reports the error payload as its value.
constexpr const char* kTestPage = R"HTML(<!doctype html><html><head><title>t</title></head><body><script>
const bridge = window.__VORNHAL_INTERNALS__;
const report = (value) => bridge.invoke('report', value);
(async () => {
  report({ kind: 'echo', value: await bridge.invoke('echo', { x: 1 }) });
  try { await bridge.invoke('fail', {}); } catch (e) { report({ kind: 'failed', value: e }); }
  report({ kind: 'async', value: await bridge.invoke('async', {}) });
  const missing = await fetch('/missing');
  const data = await fetch('/data.json');
  report({ kind: 'assets', missing: missing.status, type: data.headers.get('content-type'),
           data: await data.json(), cache: data.headers.get('cache-control') });
  report({ kind: 'ready' });
})();
</script></body></html>)HTML";

// Paths are matched exactly, and anything else gets the 404 that the page's fetch of /missing
// counts on. The extra header on /data.json lets the page check that response headers pass through
// the scheme.
AssetResponse serve(std::string_view path) {
  if (path == "/") return {200, "text/html", kTestPage, {}};
  if (path == "/data.json") return {200, "application/json", R"({"a":[1,2]})", {{"Cache-Control", "no-cache"}}};
  return {404, "text/plain", "not found", {}};
}

class GtkBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    backend_ = make_gtk_backend({.app_identifier = "com.vornhal.test"});
    WindowConfig config;
    config.title = "Vornhal test";
    config.incognito = true;  // nothing written to the user's folders
    // Four bytes for each pixel: 2 x 2 x 4 = 16.
    config.icon = RgbaImage{2, 2, std::vector<std::uint8_t>(16, 200)};
    window_ = &backend_->create_window(config, {kTestBridge}, callbacks());
  }

  WindowCallbacks callbacks() {
    WindowCallbacks callbacks;
    callbacks.serve_asset = serve;
    // Reports are stored and answered at once without entering requests_, so requests_ holds only
    // the calls under test and its first entry is the page's "echo". The three commands are
    // answered in different ways: with their own arguments, with a failure, and from another
    // thread.
    callbacks.on_ipc = [this](IpcRequest request, ReplyFn reply) {
      if (request.command == "report") {
        std::lock_guard lock(mutex_);
        reports_.push_back(request.args);
        reply({true, nullptr});
        return;
      }
      requests_.push_back(request);
      if (request.command == "echo") reply({true, request.args});
      if (request.command == "fail") reply({false, "boom"});
      if (request.command == "async") {
        // The reply function is copied into the thread because this handler returns before the
        // thread has necessarily run. The page's promise settles only if an answer given off the
        // main loop's thread still reaches the web view.
        std::thread([reply] { reply({true, "from another thread"}); }).detach();
      }
    };
    callbacks.on_event = [this](Window&, const WindowEvent& event) { events_.push_back(event); };
    callbacks.keep_open_on_close_request = [this](Window&) { return keep_open_; };
    return callbacks;
  }

  // Returns a copy of the first report of that kind, so the caller can use it after the lock is
  // released. Later reports of the same kind are not seen.
  std::optional<nlohmann::json> report(const std::string& kind) {
    std::lock_guard lock(mutex_);
    for (const auto& r : reports_) {
      if (r.value("kind", "") == kind) return r;
    }
    return std::nullopt;
  }

  // The main loop has to turn for the page to make progress, so this pumps it rather than
  // blocking. It returns false when the limit passes, which callers turn into a fatal failure
  // before they dereference the report.
  bool wait_report(const std::string& kind) {
    return pump_until([&] { return report(kind).has_value(); });
  }

  bool saw(WindowEventKind kind) {
    for (const auto& e : events_) {
      if (e.kind == kind) return true;
    }
    return false;
  }

  // The cast is to a reference, so a window of another type throws std::bad_cast instead of giving
  // a null pointer.
  GtkWebWindow& native() { return dynamic_cast<GtkWebWindow&>(*window_); }

  std::unique_ptr<Backend> backend_;
  Window* window_ = nullptr;
  std::mutex mutex_;
  std::vector<nlohmann::json> reports_;
  std::vector<IpcRequest> requests_;
  std::vector<WindowEvent> events_;
  bool keep_open_ = true;
};

TEST_F(GtkBackendTest, PageLoadsThroughTheSchemeAndTheBridgeAnswersBothWays) {
  ASSERT_TRUE(wait_report("ready"));
  EXPECT_EQ(report("echo")->at("value"), nlohmann::json({{"x", 1}}));
  EXPECT_EQ(report("failed")->at("value"), "boom");
  EXPECT_EQ(report("async")->at("value"), "from another thread");
  ASSERT_FALSE(requests_.empty());
  // SetUp sets neither a label nor an address, so "main" and the root page are what the
  // configuration gives by default.
  EXPECT_EQ(requests_[0].window_label, "main");
  EXPECT_EQ(requests_[0].origin, "vornhal://localhost");
  EXPECT_STREQ(webkit_web_view_get_uri(native().web_view()), "vornhal://localhost/");

  auto assets = *report("assets");
  EXPECT_EQ(assets["missing"], 404);
  EXPECT_EQ(assets["type"], "application/json");
  EXPECT_EQ(assets["data"], nlohmann::json::parse(R"({"a":[1,2]})"));
  EXPECT_EQ(assets["cache"], "no-cache");
}

TEST_F(GtkBackendTest, EventsReachThePage) {
  ASSERT_TRUE(wait_report("ready"));
  // The round trip proves delivery: the page's onEvent sends the name and payload back as a report
  // of kind "event", and only that report is examined.
  window_->emit("notification-clicked", {{"id", 5}});
  ASSERT_TRUE(wait_report("event"));
  EXPECT_EQ(report("event")->at("name"), "notification-clicked");
  EXPECT_EQ(report("event")->at("payload"), nlohmann::json({{"id", 5}}));
}

TEST_F(GtkBackendTest, WindowIsFramelessCentredAt800By600WithTitleAndIcon) {
  GtkWindow* gtk_window = native().native_window();
  EXPECT_FALSE(gtk_window_get_decorated(gtk_window));
  EXPECT_TRUE(gtk_window_get_resizable(gtk_window));
  EXPECT_STREQ(gtk_window_get_title(gtk_window), "Vornhal test");
  EXPECT_NE(gtk_window_get_icon(gtk_window), nullptr);
  ASSERT_TRUE(pump_until([&] { return gtk_widget_get_mapped(GTK_WIDGET(gtk_window)); }));
  // The size is polled separately because being mapped does not mean the final size has been
  // allocated yet.
  ASSERT_TRUE(pump_until([&] { return window_->inner_size_physical().first == 800; }));
  EXPECT_EQ(window_->inner_size_physical(), std::make_pair(800u, 600u));
  EXPECT_EQ(window_->scale_factor(), 1.0);
  int x = 0, y = 0;
  ASSERT_TRUE(pump_until([&] {
    gtk_window_get_position(gtk_window, &x, &y);
    return x != 0 || y != 0;
  }));
  // Centring is worked out for a 1920 x 1080 screen at scale 1, giving x = 560 and y = 240. A
  // display of another size fails here, and the wait above takes 0,0 to mean that the window has
  // not been placed yet.
  EXPECT_EQ(x, (1920 - 800) / 2);
  EXPECT_EQ(y, (1080 - 600) / 2);
  // No back/forward swipe until the host asks for it.
  WebKitSettings* settings = webkit_web_view_get_settings(native().web_view());
  EXPECT_FALSE(webkit_settings_get_enable_back_forward_navigation_gestures(settings));
  window_->set_swipe_navigation(true);
  EXPECT_TRUE(webkit_settings_get_enable_back_forward_navigation_gestures(settings));
}

TEST_F(GtkBackendTest, ResizingDeliversThePhysicalInnerSize) {
  ASSERT_TRUE(pump_until([&] { return gtk_widget_get_mapped(GTK_WIDGET(native().native_window())); }));
  gtk_window_resize(native().native_window(), 1000, 700);
  ASSERT_TRUE(pump_until([&] {
    // Only the latest event is compared, since other sizes may be reported on the way to 1000 x
    // 700.
    return !events_.empty() && events_.back().kind == WindowEventKind::Resized && events_.back().physical_width == 1000;
  }));
  EXPECT_EQ(events_.back().physical_height, 700u);
  EXPECT_EQ(window_->inner_size_physical(), std::make_pair(1000u, 700u));
}

TEST_F(GtkBackendTest, OnlyTheHostSetsTheZoom) {
  WebKitWebView* view = native().web_view();
  window_->set_zoom(1.5);
  EXPECT_DOUBLE_EQ(webkit_web_view_get_zoom_level(view), 1.5);
  webkit_web_view_set_zoom_level(view, 2.0);  // what the web view's own zoom keys would do
  // The view's own change to 2.0 is undone, and the level is back at the host's 1.5 by the time
  // the setter has returned, with no turn of the main loop in between.
  EXPECT_DOUBLE_EQ(webkit_web_view_get_zoom_level(view), 1.5);
  EXPECT_THROW(window_->set_zoom(0), std::invalid_argument);
}

TEST_F(GtkBackendTest, CloseRequestIsThePagesDecisionThenDestroyEndsTheLoop) {
  ASSERT_TRUE(wait_report("ready"));
  window_->close();
  ASSERT_TRUE(pump_until([&] { return saw(WindowEventKind::CloseRequested); }));
  EXPECT_TRUE(native().alive());
  // Posted before run() so that the loop has work that ends it. With keep_open_ true, close()
  // alone leaves the window alive, and run() would not return.
  backend_->post([this] { window_->destroy(); });
  EXPECT_EQ(backend_->run(), 0);
  EXPECT_TRUE(saw(WindowEventKind::Destroyed));
  EXPECT_FALSE(native().alive());
  // The Window object can still be called after its native window is gone, but asking for the size
  // throws.
  EXPECT_THROW(window_->inner_size_physical(), std::runtime_error);
}

TEST_F(GtkBackendTest, UnheldCloseRequestClosesAndExitCodeIsReturned) {
  // Must be set before the loop runs, because the callback reads the flag when the close request
  // is handled.
  keep_open_ = false;
  backend_->post([this] { window_->close(); });
  EXPECT_EQ(backend_->run(), 0);
  EXPECT_FALSE(native().alive());

  // backend_ and window_ are replaced, while keep_open_ stays false and the recorded events and
  // reports carry over. This time the loop is ended by exit(3) with no close requested, so the
  // code comes from that call.
  GtkBackendTest::SetUp();  // a fresh window on a fresh backend
  backend_->post([this] { backend_->exit(3); });
  EXPECT_EQ(backend_->run(), 3);
}

}  // namespace
}  // namespace vornhal::framework::gtk
