// The bridge's page boundaries on the real web view: a reply reaches only the page
// that asked, no frame inside the page reaches the host, a page's key dies with it,
// and no outside page replaces the application's.
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include "framework/gtk/gtk_backend.h"
#include "framework/gtk/gtk_web_window.h"
#include "pump_until.h"

namespace vornhal::framework::gtk {
namespace {

// Call ids restart at 1 on every page, as the core bridge script's do.
constexpr const char* kBridge = R"JS(
window.__VORNHAL_INTERNALS__ = {
  next: 1, calls: {},
  invoke(cmd, args) {
    const id = this.next++;
    return new Promise((resolve, reject) => {
      this.calls[id] = { resolve, reject };
      window.webkit.messageHandlers.vornhal_ipc.postMessage(JSON.stringify({ id, cmd, args }));
    });
  },
  onReply(id, ok, payload) { const c = this.calls[id]; if (!c) return; delete this.calls[id]; (ok ? c.resolve : c.reject)(payload); },
  onEvent() {},
};
)JS";

// "/" asks a slow question and moves on to "/next" before the answer; "/next"
// asks three questions of its own and reports what each call received.
constexpr const char* kFirstPage = R"HTML(<!doctype html><body><script>
window.__VORNHAL_INTERNALS__.invoke('slow', {});
setTimeout(() => { location.href = '/next'; }, 200);
</script></body>)HTML";

constexpr const char* kNextPage = R"HTML(<!doctype html><body><script>
const bridge = window.__VORNHAL_INTERNALS__;
(async () => {
  const answers = Promise.all([1, 2, 3].map((n) => bridge.invoke('hold', { n })));
  bridge.invoke('report', { kind: 'asked' });
  bridge.invoke('report', { kind: 'answers', value: await answers });
})();
</script></body>)HTML";

// A frame of another origin inside the page posts to the host's channel, with
// and without the bridge's message shape, then tells the top page it did.
constexpr const char* kFramedPage = R"HTML(<!doctype html><body><script>
window.addEventListener('message', (e) => {
  window.__VORNHAL_INTERNALS__.invoke('report', { kind: 'frame-posted', value: e.data });
});
</script><iframe src="data:text/html,%3Cscript%3E
const channel = window.webkit %26%26 window.webkit.messageHandlers %26%26 window.webkit.messageHandlers.vornhal_ipc;
let posted = false;
if (channel) {
  channel.postMessage(JSON.stringify({ id: 1, cmd: 'effect', args: {} }));
  channel.postMessage('vk:' + JSON.stringify({ id: 2, cmd: 'effect', args: {} }));
  posted = true;
}
let reached = false;
try { parent.__VORNHAL_INTERNALS__.invoke('effect', {}); reached = true; } catch (e) {}
parent.postMessage({ channel: !!channel, posted, reachedParent: reached, bridge: !!window.__VORNHAL_INTERNALS__ }, '*');
%3C/script%3E"></iframe></body>)HTML";

// "/" keeps its key (as any script of the page can read it) and loads "/keyed", which
// hands that key of the page before to a frame of its own origin; the frame posts
// with it. Then "/keyed" calls the host itself.
constexpr const char* kKeyLeakingPage = R"HTML(<!doctype html><body><script>
const wrapper = String(window.__VORNHAL_IPC_CHANNEL__.postMessage);
sessionStorage.setItem('old-key', wrapper.match(/vk[0-9a-f]+:/)[0]);
location.href = '/keyed';
</script></body>)HTML";

constexpr const char* kKeyedPage = R"HTML(<!doctype html><body><script>
const oldKey = sessionStorage.getItem('old-key');
const ownKey = String(window.__VORNHAL_IPC_CHANNEL__.postMessage).match(/vk[0-9a-f]+:/)[0];
window.addEventListener('message', () => {
  window.__VORNHAL_INTERNALS__.invoke('report', { kind: 'old-key-posted', fresh: oldKey !== ownKey });
});
const frame = document.createElement('iframe');
frame.srcdoc = '<script>window.webkit.messageHandlers.vornhal_ipc.postMessage(' +
  JSON.stringify(oldKey) + ' + JSON.stringify({ id: 1, cmd: "effect", args: {} })); parent.postMessage("done", "*");<' + '/script>';
document.body.append(frame);
</script></body>)HTML";

// Calls the host without pause, so that calls are on their way while the page tries to leave.
constexpr const char* kBusyPage = R"HTML(<!doctype html><body><script>
setInterval(() => window.__VORNHAL_INTERNALS__.invoke('who', {}), 2);
window.__VORNHAL_INTERNALS__.invoke('report', { kind: 'busy' });
</script></body>)HTML";

// An outside web site on loopback, serving until the test ends.
class OutsideSite {
 public:
  OutsideSite() : port_(server.bind_to_any_port("127.0.0.1")) {}
  ~OutsideSite() {
    server.stop();
    if (thread_.joinable()) thread_.join();
  }
  void start() {
    thread_ = std::thread([this] { server.listen_after_bind(); });
  }
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

  httplib::Server server;

 private:
  int port_;
  std::thread thread_;
};

// A loopback port nothing listens on: taken from the system, then let go.
int closed_port() {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
  ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(socket);
  return ntohs(address.sin_port);
}

class PageBoundaryTest : public ::testing::Test {
 protected:
  void open(const std::string& start) {
    backend_ = make_gtk_backend({.app_identifier = "com.vornhal.test"});
    WindowConfig config;
    config.incognito = true;
    config.url = start;
    WindowCallbacks callbacks;
    callbacks.serve_asset = [](std::string_view path) -> AssetResponse {
      if (path == "/") return {200, "text/html", kFirstPage, {}};
      if (path == "/next") return {200, "text/html", kNextPage, {}};
      if (path == "/framed") return {200, "text/html", kFramedPage, {}};
      if (path == "/leaks-key") return {200, "text/html", kKeyLeakingPage, {}};
      if (path == "/keyed") return {200, "text/html", kKeyedPage, {}};
      if (path == "/busy") return {200, "text/html", kBusyPage, {}};
      return {404, "text/plain", "not found", {}};
    };
    callbacks.on_ipc = [this](IpcRequest request, ReplyFn reply) {
      std::lock_guard lock(mutex_);
      commands_.push_back(request.command);
      origins_.push_back(request.origin);
      if (request.command == "report") {
        reports_.push_back(request.args);
        reply({true, nullptr});
      } else {
        held_.push_back({request.command, request.args, std::move(reply)});
      }
    };
    callbacks.on_event = [this](Window&, const WindowEvent& event) {
      if (event.kind == WindowEventKind::PageLoaded) ++pages_loaded_;
    };
    callbacks.on_outside_navigation = [this](const std::string& address) { outside_.push_back(address); };
    window_ = dynamic_cast<GtkWebWindow*>(&backend_->create_window(config, {kBridge}, std::move(callbacks)));
  }

  void run_in_page(const std::string& script) {
    webkit_web_view_evaluate_javascript(window_->web_view(), script.c_str(), -1, nullptr, nullptr, nullptr, nullptr,
                                        nullptr);
  }

  // The page's answer to an expression, as text; nullopt when it gave none in time.
  std::optional<std::string> ask_page(const std::string& expression) {
    struct Answer {
      bool done = false;
      std::optional<std::string> text;
    } answer;
    webkit_web_view_evaluate_javascript(
        window_->web_view(), expression.c_str(), -1, nullptr, nullptr, nullptr,
        [](GObject* view, GAsyncResult* result, gpointer data) {
          auto* out = static_cast<Answer*>(data);
          if (JSCValue* value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(view), result, nullptr)) {
            gchar* text = jsc_value_to_string(value);
            out->text = text;
            g_free(text);
            g_object_unref(value);
          }
          out->done = true;
        },
        &answer);
    pump_until([&] { return answer.done; });
    return answer.text;
  }

  std::size_t count_of(const std::string& command) {
    std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(std::count(commands_.begin(), commands_.end(), command));
  }

  std::optional<nlohmann::json> report(const std::string& kind) {
    std::lock_guard lock(mutex_);
    for (const auto& r : reports_)
      if (r.value("kind", "") == kind) return r;
    return std::nullopt;
  }

  struct Held {
    std::string command;
    nlohmann::json args;
    ReplyFn reply;
  };
  std::unique_ptr<Backend> backend_;
  std::mutex mutex_;
  std::vector<nlohmann::json> reports_;
  std::vector<std::string> commands_;
  std::vector<std::string> origins_;
  std::vector<std::string> outside_;
  GtkWebWindow* window_ = nullptr;
  std::vector<Held> held_;
  int pages_loaded_ = 0;
};

TEST_F(PageBoundaryTest, AReplyForThePageBeforeAReloadSettlesNoCallOfTheNewPage) {
  open("index.html");
  ASSERT_TRUE(pump_until([&] { return report("asked").has_value(); }, std::chrono::seconds(30)));
  ASSERT_TRUE(pump_until([&] {
    std::lock_guard lock(mutex_);
    return held_.size() == 4;  // the old page's slow call and the new page's three
  }));
  EXPECT_GE(pages_loaded_, 2);
  {
    std::lock_guard lock(mutex_);
    ASSERT_EQ(held_[0].command, "slow");
    held_[0].reply({true, "stale answer for the page before"});  // same id as the new page's first call
  }
  // Let the stale answer reach the web view before the right ones.
  const auto settle = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
  pump_until([&] { return std::chrono::steady_clock::now() > settle; });
  {
    std::lock_guard lock(mutex_);
    for (std::size_t i = 1; i < held_.size(); ++i) held_[i].reply({true, "own answer " + held_[i].args["n"].dump()});
  }
  ASSERT_TRUE(pump_until([&] { return report("answers").has_value(); }));
  EXPECT_EQ(report("answers")->at("value"), nlohmann::json::array({"own answer 1", "own answer 2", "own answer 3"}));
}

TEST_F(PageBoundaryTest, AFrameOfAnotherOriginInsideThePageGetsNothingDone) {
  open("framed");
  ASSERT_TRUE(pump_until([&] { return report("frame-posted").has_value(); }));
  const auto posted = report("frame-posted")->at("value");
  EXPECT_FALSE(posted["bridge"]) << posted;         // the bridge lives in the top frame only
  EXPECT_FALSE(posted["reachedParent"]) << posted;  // and another origin cannot reach it
  // Whatever the frame could post was dropped: no call of it reached the host.
  const auto settle = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
  pump_until([&] { return std::chrono::steady_clock::now() > settle; });
  std::lock_guard lock(mutex_);
  EXPECT_EQ(std::count(commands_.begin(), commands_.end(), "effect"), 0) << posted;
}

TEST_F(PageBoundaryTest, AFrameGivenTheKeyOfThePageBeforeIsNotHeard) {
  open("leaks-key");
  ASSERT_TRUE(pump_until([&] { return report("old-key-posted").has_value(); }, std::chrono::seconds(30)));
  EXPECT_TRUE(report("old-key-posted")->at("fresh")) << "the new page got the same key";
  const auto settle = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
  pump_until([&] { return std::chrono::steady_clock::now() > settle; });
  EXPECT_EQ(count_of("effect"), 0u);
}

// Every way out of the page to an outside address: the window stays on its page,
// no outside document is taken, and the address is handed on to open elsewhere.
TEST_F(PageBoundaryTest, OutsideAddressesNeverReplaceThePage) {
  OutsideSite outside;
  outside.server.Get("/page", [&](const httplib::Request&, httplib::Response& res) {
    res.set_content("<script>window.webkit.messageHandlers.vornhal_ipc.postMessage('x')</script>", "text/html");
  });
  outside.server.Get("/moved", [&](const httplib::Request&, httplib::Response& res) { res.set_redirect("/page"); });
  outside.start();
  const std::string base = outside.url("");
  const std::string unreachable = "http://127.0.0.1:" + std::to_string(closed_port()) + "/nothing";

  open("busy");
  ASSERT_TRUE(pump_until([&] { return report("busy").has_value(); }, std::chrono::seconds(30)));
  const int pages = pages_loaded_;
  const struct {
    const char* way;
    std::string script;
    std::string address;
  } ways[] = {
      {"plain link",
       "const a = document.createElement('a'); a.href = '" + base + "/page?link'; document.body.append(a); a.click();",
       base + "/page?link"},
      {"script", "location.assign('" + base + "/page?script')", base + "/page?script"},
      {"form",
       "const f = document.createElement('form'); f.action = '" + base + "/page'; document.body.append(f); f.submit();",
       base + "/page"},
      // Handed on at the end of its redirects.
      {"redirect", "location.href = '" + base + "/moved'", base + "/page"},
      // No answer at all: no error page takes the window's place.
      {"unreachable", "location.href = '" + unreachable + "'", unreachable},
  };
  for (const auto& way : ways) {
    const std::size_t before = outside_.size();
    run_in_page(way.script);
    ASSERT_TRUE(pump_until([&] { return outside_.size() > before; })) << way.way;
    EXPECT_TRUE(outside_.back().starts_with(way.address)) << way.way << ": " << outside_.back();
    // The page is still there and still heard.
    const std::size_t calls = count_of("who");
    EXPECT_TRUE(pump_until([&] { return count_of("who") > calls + 20; })) << way.way;
    EXPECT_STREQ(webkit_web_view_get_uri(window_->web_view()), "vornhal://localhost/busy") << way.way;
    EXPECT_EQ(outside_.size(), before + 1) << way.way;  // handed on once
  }
  EXPECT_EQ(pages_loaded_, pages);
}

// A document of another origin in the window itself (here the blank page, which the
// application's own script may open) holds no bridge and no key, and nothing it
// posts is heard.
TEST_F(PageBoundaryTest, APageOfAnotherOriginInTheWindowGetsNoBridgeAndIsNotHeard) {
  open("busy");
  ASSERT_TRUE(pump_until([&] { return report("busy").has_value(); }, std::chrono::seconds(30)));
  const int pages = pages_loaded_;
  run_in_page("location.href = 'about:blank'");
  ASSERT_TRUE(pump_until([&] { return pages_loaded_ > pages; }));
  EXPECT_EQ(ask_page("JSON.stringify([typeof window.__VORNHAL_INTERNALS__, typeof window.__VORNHAL_IPC_CHANNEL__])"),
            R"(["undefined","undefined"])");
  const std::size_t calls = count_of("who");
  run_in_page(R"(
    const channel = window.webkit.messageHandlers.vornhal_ipc;
    channel.postMessage(JSON.stringify({ id: 1, cmd: 'effect', args: {} }));
    channel.postMessage('vk' + '0'.repeat(32) + ':' + JSON.stringify({ id: 2, cmd: 'effect', args: {} }));
  )");
  const auto settle = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
  pump_until([&] { return std::chrono::steady_clock::now() > settle; });
  EXPECT_EQ(count_of("effect"), 0u);
  EXPECT_EQ(count_of("who"), calls);
}

// A call carries the origin of the page that is shown when it arrives, not that of
// an address the view is loading: here the view follows a redirect to an outside
// address whose answer is held while the page keeps calling.
TEST_F(PageBoundaryTest, ACallsOriginIsTheCommittedPagesWhileAnotherAddressLoads) {
  OutsideSite outside;
  std::mutex held_mutex;
  std::condition_variable held_changed;
  bool asked = false, released = false;
  const auto release = [&] {
    {
      std::lock_guard lock(held_mutex);
      released = true;
    }
    held_changed.notify_all();
  };
  outside.server.Get("/moved", [&](const httplib::Request&, httplib::Response& res) { res.set_redirect("/held"); });
  outside.server.Get("/held", [&](const httplib::Request&, httplib::Response& res) {
    std::unique_lock lock(held_mutex);
    asked = true;
    held_changed.wait(lock, [&] { return released; });
    res.set_content("<p>outside</p>", "text/html");
  });
  outside.start();

  open("busy");
  ASSERT_TRUE(pump_until([&] { return report("busy").has_value(); }, std::chrono::seconds(30)));
  run_in_page("location.href = '" + outside.url("/moved") + "'");
  const bool held = pump_until([&] {
    std::lock_guard lock(held_mutex);
    return asked;
  });
  if (!held) release();
  ASSERT_TRUE(held);
  // The view is on its way to the held address; the page's calls go on meanwhile.
  const std::size_t calls = count_of("who");
  EXPECT_TRUE(pump_until([&] { return count_of("who") > calls + 20; }));
  release();
  EXPECT_TRUE(pump_until([&] { return !outside_.empty(); }));
  std::lock_guard lock(mutex_);
  for (std::size_t i = 0; i < commands_.size(); ++i) EXPECT_EQ(origins_[i], "vornhal://localhost") << commands_[i];
}

}  // namespace
}  // namespace vornhal::framework::gtk
