// The bridge's page boundaries on the real web view: a reply reaches only the page
// that asked, and no frame inside the page reaches the host.
#include <chrono>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include "framework/gtk/gtk_backend.h"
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
      return {404, "text/plain", "not found", {}};
    };
    callbacks.on_ipc = [this](IpcRequest request, ReplyFn reply) {
      std::lock_guard lock(mutex_);
      commands_.push_back(request.command);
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
    backend_->create_window(config, {kBridge}, std::move(callbacks));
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

}  // namespace
}  // namespace vornhal::framework::gtk
