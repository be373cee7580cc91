// `fetch_update_manifest` against a real loopback HTTP server.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <mutex>
#include <thread>

#include "http_get.h"

#include "framework/dispatch/command_args.h"
#include "test_support.h"
#include "update_commands.h"

namespace vornhal::update_test {
namespace {

using framework::CommandError;

// Returns the message of a CommandError, or a marker when the call succeeds, so success cannot be
// confused with an error whose message is empty. Other exception types pass through and fail the
// test.
std::string command_error(const std::function<void()>& call) {
  try {
    call();
  } catch (const CommandError& e) {
    return e.what();
  }
  return "<no error>";
}

// The settings of a build whose update hosts are the given addresses' origins.
host::UpdateCommandSettings allowing(const std::vector<std::string>& addresses) {
  host::UpdateCommandSettings settings;
  settings.update_hosts = update::UpdateHosts(addresses);
  return settings;
}

TEST(FetchUpdateManifest, ReturnsTheBodyAsTextWithNoCacheHeaders) {
  LoopbackServer server;
  // The handler runs on a server thread while the test reads the captured headers, so both sides
  // take this lock.
  std::mutex mutex;
  std::string cache_control, pragma;
  server.routes().Get("/downloads/update.json", [&](const httplib::Request& req, httplib::Response& res) {
    std::lock_guard lock(mutex);
    cache_control = req.get_header_value("cache-control");
    pragma = req.get_header_value("pragma");
    // Not JSON, with one byte that is not UTF-8.
    res.set_content(std::string("<html>maintenance \xff page</html>"), "text/html");
  });
  server.start();

  // The query string plays no part in matching the route, so an address with a changing `_` value
  // still reaches the handler.
  auto result = host::fetch_update_manifest({{"url", server.url("/downloads/update.json?_=1700000000000")}},
                                            allowing({server.url("/")}));
  ASSERT_TRUE(result.is_string());
  // The byte FF is replaced by U+FFFD, which is EF BF BD in UTF-8. The result is a JSON string,
  // and nlohmann::json by default throws when asked to dump invalid UTF-8.
  EXPECT_EQ(result.get<std::string>(), "<html>maintenance \xEF\xBF\xBD page</html>");
  std::lock_guard lock(mutex);
  EXPECT_EQ(cache_control, "no-cache");
  EXPECT_EQ(pragma, "no-cache");
}

TEST(FetchUpdateManifest, AnswersStatusesOutside2xxAsErrors) {
  LoopbackServer server;
  // The wanted status is taken from the path, so `/status/404` answers 404.
  server.routes().Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
    res.status = std::stoi(req.matches[1]);
    // A 304 response has no body by the HTTP rules. The others carry a plausible manifest, which
    // must not be returned when the status is an error.
    if (res.status != 304) res.set_content("{\"version\":\"9.9.9\"}", "application/json");
  });
  server.start();

  // An empty expectation stands for success. 299 lies inside 2xx although it has no standard
  // meaning, and 599 has no standard reason phrase, so a placeholder takes its place.
  const std::vector<std::pair<int, std::string>> cases = {
      {404, "HTTP 404 Not Found"},
      {304, "HTTP 304 Not Modified"},
      {500, "HTTP 500 Internal Server Error"},
      {299, ""},  // still success
      {599, "HTTP 599 <unknown status code>"},
  };
  const auto settings = allowing({server.url("/")});
  for (const auto& [status, expected] : cases) {
    auto url = server.url("/status/" + std::to_string(status));
    if (expected.empty()) {
      EXPECT_NO_THROW(host::fetch_update_manifest({{"url", url}}, settings)) << status;
    } else {
      EXPECT_EQ(command_error([&] { host::fetch_update_manifest({{"url", url}}, settings); }), expected);
    }
  }
}

TEST(FetchUpdateManifest, ReportsArgumentAndClientErrors) {
  // Default settings are enough here, because the argument is rejected before the update hosts
  // matter.
  EXPECT_EQ(command_error([] { host::fetch_update_manifest(nlohmann::json::object(), {}); }),
            "invalid args `url` for command `fetch_update_manifest`: command fetch_update_manifest missing "
            "required key url");
  EXPECT_EQ(command_error([] {
              host::fetch_update_manifest({{"url", 5}}, {});
            }),
            "invalid args `url` for command `fetch_update_manifest`: invalid type: integer, expected a string");

  // Nothing listens on a port we have just closed; a file address is no HTTP address.
  int closed_port;
  {
    LoopbackServer server;
    server.start();
    closed_port = std::stoi(server.url("").substr(std::string("http://127.0.0.1:").size()));
  }
  const std::string closed = "http://127.0.0.1:" + std::to_string(closed_port) + "/u.json";
  for (std::string url : {closed, std::string("file:///etc/hostname"), std::string("not a url")}) {
    // The closed address is itself allowed, so it gets past the host check and fails on
    // connecting. Only the presence of a message is checked, not its wording.
    auto text = command_error([&] { host::fetch_update_manifest({{"url", url}}, allowing({closed})); });
    EXPECT_NE(text, "<no error>") << url;
    EXPECT_FALSE(text.empty()) << url;
  }
}

// A page may name any address; the host fetches only from its update hosts, and
// refuses the rest before a request is made.
TEST(FetchUpdateManifest, RefusesAddressesOutsideTheUpdateHostsWithoutARequest) {
  LoopbackServer server;
  server.routes().Get("/update.json", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("{}", "application/json");
  });
  server.start();
  const std::string port = server.url("").substr(std::string("http://127.0.0.1:").size());
  const auto settings = allowing({"https://updates.example.com/downloads/update.json", server.url("/update.json")});

  // One permitted fetch comes first. It proves that the server answers and sets the count to 1, so
  // the same count at the end means that no refused address reached it.
  EXPECT_NO_THROW(host::fetch_update_manifest({{"url", server.url("/update.json")}}, settings));
  EXPECT_EQ(server.requests_seen(), 1);
  for (const std::string url :
       {"http://localhost:" + port + "/update.json", "http://127.0.0.2:" + port + "/update.json",
        "https://127.0.0.1:" + port + "/update.json", "http://127.0.0.1:" + port + "@10.0.0.1/",
        std::string("http://10.0.0.1/update.json"), std::string("https://updates.example.com.evil.test/"),
        std::string("ftp://updates.example.com/update.json")}) {
    EXPECT_EQ(command_error([&] {
                host::fetch_update_manifest({{"url", url}}, settings);
              }),
              "refused: " + url + " is not an address of this application's update hosts");
  }
  EXPECT_EQ(server.requests_seen(), 1);
}

// Each redirect target is checked like the first address, before anything is sent to
// it: a redirect that stays on the update hosts is followed, one that leaves them is
// refused, and the other host never hears from the client.
TEST(FetchUpdateManifest, FollowsRedirectsOnlyWhileTheyStayOnTheUpdateHosts) {
  // Declared before `updates`, whose handlers hold a reference to it, so it is destroyed after
  // them.
  LoopbackServer other;
  other.routes().Get("/update.json", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("{\"from\":\"the other host\"}", "application/json");
  });
  other.start();
  LoopbackServer updates;
  updates.routes().Get("/update.json", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("{\"from\":\"the update host\"}", "application/json");
  });
  updates.routes().Get(R"(/to/(.*))", [&](const httplib::Request& req, httplib::Response& res) {
    const std::string to = req.matches[1];
    res.set_redirect(to == "other" ? other.url("/update.json") : to == "self" ? "/update.json" : to, 302);
  });
  // Counts down on its own host before leaving it: `/hop/3` goes to 2, 1 and 0, and 0 redirects to
  // the other server. A check of just the first redirect would miss that last step.
  updates.routes().Get(R"(/hop/(\d+))", [&](const httplib::Request& req, httplib::Response& res) {
    const int left = std::stoi(req.matches[1]);
    res.set_redirect(left == 0 ? other.url("/update.json") : "/hop/" + std::to_string(left - 1), 301);
  });
  updates.routes().Get("/loop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
  updates.start();
  const auto settings = allowing({updates.url("/")});
  const auto fetch = [&](const std::string& path) {
    return host::fetch_update_manifest({{"url", updates.url(path)}}, settings).get<std::string>();
  };
  const auto refused = [](const std::string& target) {
    return "refused: " + target + " is not an address of this application's update hosts";
  };

  EXPECT_EQ(fetch("/to/self"), "{\"from\":\"the update host\"}");
  EXPECT_EQ(command_error([&] { fetch("/to/other"); }), refused(other.url("/update.json")));
  EXPECT_EQ(command_error([&] { fetch("/hop/3"); }), refused(other.url("/update.json")));  // after three own hops
  EXPECT_EQ(command_error([&] { fetch("/to/file:///etc/passwd"); }), refused("file:///etc/passwd"));
  // Two of the refused fetches aimed at this server, and neither may have reached it.
  EXPECT_EQ(other.requests_seen(), 0);
  // Every step of this loop stays on an allowed host, so the host check cannot end it; following
  // redirects needs a limit of its own.
  EXPECT_NE(command_error([&] { fetch("/loop"); }), "<no error>");
}

// The built settings allow the configured endpoints and the build's service address, nothing else.
TEST(FetchUpdateManifest, DefaultSettingsAllowTheConfiguredEndpointsAndTheServiceAddress) {
  const auto settings =
      host::default_update_command_settings({{"endpoints", {"https://updates.example.com/downloads/update.json"}}});
  // A different path is accepted, since it is the origin of the endpoint that counts.
  EXPECT_TRUE(settings.update_hosts.allows("https://updates.example.com/other.json"));
  // Host names compare without regard to case, and an explicit 443 equals the default port of
  // https.
  EXPECT_TRUE(settings.update_hosts.allows("https://UPDATES.example.com:443/x"));
  EXPECT_TRUE(settings.update_hosts.allows(VORNHAL_SERVICE_URL "/downloads/update.json"));
  // Another port or another scheme makes a different origin, even with the same host name.
  EXPECT_FALSE(settings.update_hosts.allows("https://updates.example.com:8443/x"));
  EXPECT_FALSE(settings.update_hosts.allows("http://updates.example.com/x"));
  EXPECT_FALSE(settings.update_hosts.allows("http://169.254.169.254/latest/meta-data"));
}

// A server that takes the connection and never answers: closing the application
// cancels the fetch at once instead of leaving the process waiting on it.
TEST(FetchUpdateManifest, ClosingTheApplicationEndsAStalledFetch) {
  // A bare socket is used because LoopbackServer would answer the request.
  const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(listener, 0);
  sockaddr_in address{};
  // The port stays zero from the initializer, so the system picks a free one; getsockname reads it
  // back for the address below.
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::listen(listener, 4), 0);  // connections complete in the backlog; nobody reads them
  socklen_t length = sizeof address;
  ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
  const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/update.json";

  std::promise<std::string> outcome;
  std::thread fetch([&] {
    outcome.set_value(command_error([&] { host::fetch_update_manifest({{"url", url}}, allowing({url})); }));
  });
  // Gives the fetch time to connect and stall, so that the cancellation meets a transfer already
  // under way.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const auto cancelled_at = std::chrono::steady_clock::now();
  update::cancel_all_transfers();
  // The promise keeps its value, so it does not matter whether the fetch ends before or after this
  // call.
  auto result = outcome.get_future();
  ASSERT_EQ(result.wait_for(std::chrono::seconds(10)), std::future_status::ready);
  EXPECT_EQ(result.get(), "the application is closing");
  EXPECT_LT(std::chrono::steady_clock::now() - cancelled_at, std::chrono::seconds(10));
  // The thread uses `outcome` and `url` by reference, so it must end before they go out of scope.
  fetch.join();
  ::close(listener);
}

}  // namespace
}  // namespace vornhal::update_test
