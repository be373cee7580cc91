// From the local origin, credentialed requests reach a loopback service across
// origins and its session cookie comes back on the next request.
#include <httplib.h>

#include <chrono>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include "framework/gtk/gtk_backend.h"

namespace vornhal::framework::gtk {
namespace {

// A one-way bridge: the id is always 1 and there is no onReply, because the page sends a single
// report and waits for no answer.
constexpr const char* kBridge = R"JS(
window.__VORNHAL_INTERNALS__ = { report(value) {
  window.webkit.messageHandlers.vornhal_ipc.postMessage(JSON.stringify({ id: 1, cmd: 'report', args: value })); } };
)JS";

// The port is known only at run time, so it is spliced between two raw strings. The JSON content
// type makes the browser send a preflight OPTIONS before the login, and the second request returns
// as text whatever Cookie header it carried. A failed fetch is reported too, which ends the wait
// early with the error text.
std::string page_for(int port) {
  return R"HTML(<!doctype html><html><body><script>
(async () => {
  const base = 'http://127.0.0.1:)HTML" +
         std::to_string(port) + R"HTML(';
  try {
    const first = await fetch(base + '/api/v1/auth/login', { method: 'POST', credentials: 'include',
      headers: { 'Content-Type': 'application/json' }, body: '{}' });
    const second = await fetch(base + '/api/v1/me', { method: 'POST', credentials: 'include' });
    window.__VORNHAL_INTERNALS__.report({ first: first.status, second: await second.text(),
      secure: window.isSecureContext });
  } catch (e) { window.__VORNHAL_INTERNALS__.report({ error: String(e) }); }
})();
</script></body></html>)HTML";
}

TEST(RemoteService, CredentialedCrossOriginRequestsKeepTheSessionCookie) {
  httplib::Server server;
  std::mutex mutex;
  std::vector<std::string> origins;
  auto cors = [&](const httplib::Request& request, httplib::Response& response) {
    std::lock_guard lock(mutex);
    origins.push_back(request.get_header_value("Origin"));
    // Browsers refuse a wildcard origin for credentialed requests, so the caller's own origin is
    // echoed back.
    response.set_header("Access-Control-Allow-Origin", request.get_header_value("Origin"));
    response.set_header("Access-Control-Allow-Credentials", "true");
    response.set_header("Access-Control-Allow-Headers", "Content-Type");
  };
  server.Options(R"(.*)",
                 [&](const httplib::Request& request, httplib::Response& response) { cors(request, response); });
  server.Post("/api/v1/auth/login", [&](const httplib::Request& request, httplib::Response& response) {
    cors(request, response);
    response.set_header("Set-Cookie", "session=abc123; Path=/; HttpOnly; SameSite=Lax");
    response.set_content("{}", "application/json");
  });
  server.Post("/api/v1/me", [&](const httplib::Request& request, httplib::Response& response) {
    cors(request, response);
    response.set_content(request.get_header_value("Cookie"), "text/plain");
  });
  // Binding comes first because the page needs the port in its text before it is served.
  const int port = server.bind_to_any_port("127.0.0.1");
  std::thread serving([&] { server.listen_after_bind(); });

  auto backend = make_gtk_backend();
  WindowConfig config;
  config.incognito = true;
  std::optional<nlohmann::json> report;
  WindowCallbacks callbacks;
  const std::string page = page_for(port);
  // Every path gets the same page. It is captured by reference, so the string must outlive the
  // loop below.
  callbacks.serve_asset = [&](std::string_view) { return AssetResponse{200, "text/html", page, {}}; };
  callbacks.on_ipc = [&](IpcRequest request, ReplyFn) { report = request.args; };
  backend->create_window(config, {kBridge}, callbacks);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!report && std::chrono::steady_clock::now() < deadline) {
    g_main_context_iteration(nullptr, FALSE);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // Stop and join come before the assertions: a failing ASSERT returns from the test, and
  // destroying a thread that is still joinable ends the whole program.
  server.stop();
  serving.join();

  ASSERT_TRUE(report.has_value());
  EXPECT_EQ((*report)["first"], 200) << *report;
  // The login's cookie comes back without its attributes, as a Cookie header carries only name and
  // value.
  EXPECT_EQ((*report)["second"], "session=abc123") << *report;
  EXPECT_EQ((*report)["secure"], true);
  std::lock_guard lock(mutex);
  ASSERT_FALSE(origins.empty());
  // Preflights were recorded as well, so they too must carry the local origin.
  for (const auto& origin : origins) EXPECT_EQ(origin, "vornhal://localhost");
}

}  // namespace
}  // namespace vornhal::framework::gtk
