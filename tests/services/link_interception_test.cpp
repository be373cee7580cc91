// The opener's link interception in a real web view: which clicks leave the page
// for the system browser or mail program.
#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include "framework/gtk/gtk_backend.h"
#include "services/opener/link_interception_script.h"

namespace vornhal::services {
namespace {

// Each link stands for one rule, and the load handler clicks them in order. The clicks on blank,
// mail (with Ctrl), inner (found through its parent link) and shift should reach the opener. The
// others should not: file has the wrong scheme, handled was already cancelled by the page, meta
// holds the Meta key, and the last click on blank uses button 1. The final invoke marks the end.
constexpr const char* kPage = R"HTML(<!doctype html><html><body>
<a id="blank" target="_blank" href="https://example.com/blank">a</a>
<a id="file" target="_blank" href="file:///tmp/report.pdf">b</a>
<a id="mail" href="mailto:sales@example.com">c</a>
<a id="handled" target="_blank" href="https://example.com/handled">d</a>
<a id="meta" target="_blank" href="https://example.com/meta">e</a>
<a id="nested" target="_blank" href="tel:+91123"><span id="inner">f</span></a>
<a id="shift" href="http://example.com/shift">g</a>
<script>
document.getElementById('handled').addEventListener('click', (e) => e.preventDefault());
const click = (id, init) => document.getElementById(id).dispatchEvent(
  new MouseEvent('click', Object.assign({ bubbles: true, cancelable: true, composed: true, button: 0 }, init)));
window.addEventListener('load', () => {
  click('blank', {}); click('file', {}); click('mail', { ctrlKey: true }); click('handled', {});
  click('meta', { metaKey: true }); click('inner', {}); click('shift', { shiftKey: true });
  click('blank', { button: 1 });
  window.__VORNHAL_INTERNALS__.invoke('done', {});
});
</script></body></html>)HTML";

std::string read_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(LinkInterception, NewWindowClicksOnWebMailAndPhoneLinksGoToTheOpener) {
  auto backend = framework::gtk::make_gtk_backend();
  framework::WindowConfig config;
  config.incognito = true;
  std::vector<std::string> opened;
  bool done = false;
  framework::WindowCallbacks callbacks;
  callbacks.serve_asset = [](std::string_view) { return framework::AssetResponse{200, "text/html", kPage, {}}; };
  // Records opener calls in order of arrival and says yes to every command, so no call from the
  // page is left waiting.
  callbacks.on_ipc = [&](framework::IpcRequest request, framework::ReplyFn reply) {
    if (request.command == "plugin:opener|open_url") opened.push_back(request.args.at("url"));
    if (request.command == "done") done = true;
    reply({true, nullptr});
  };
  // The core bridge comes first because the service scripts make their calls through it.
  backend->create_window(config, {read_text(BRIDGE_CORE_SCRIPT), link_interception_script()}, callbacks);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!done && std::chrono::steady_clock::now() < deadline) {
    // Does not block when idle (FALSE), so the loop returns to check the deadline even if the page
    // never reports; the short sleep keeps it from spinning.
    g_main_context_iteration(nullptr, FALSE);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // Stops on a timeout before a half-filled list is compared.
  ASSERT_TRUE(done);
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/blank", "mailto:sales@example.com", "tel:+91123",
                                              "http://example.com/shift"}));
}

}  // namespace
}  // namespace vornhal::services
