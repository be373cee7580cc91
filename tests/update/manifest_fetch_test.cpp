// `fetch_update_manifest` against a real loopback HTTP server.
#include <gtest/gtest.h>

#include <mutex>

#include "framework/command_args.h"
#include "test_support.h"
#include "update_commands.h"

namespace vornhal::update_test {
namespace {

using framework::CommandError;

std::string command_error(const std::function<void()>& call) {
  try {
    call();
  } catch (const CommandError& e) {
    return e.what();
  }
  return "<no error>";
}

TEST(FetchUpdateManifest, ReturnsTheBodyAsTextWithNoCacheHeaders) {
  LoopbackServer server;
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

  auto result = host::fetch_update_manifest({{"url", server.url("/downloads/update.json?_=1700000000000")}});
  ASSERT_TRUE(result.is_string());
  EXPECT_EQ(result.get<std::string>(), "<html>maintenance \xEF\xBF\xBD page</html>");
  std::lock_guard lock(mutex);
  EXPECT_EQ(cache_control, "no-cache");
  EXPECT_EQ(pragma, "no-cache");
}

TEST(FetchUpdateManifest, AnswersStatusesOutside2xxAsErrors) {
  LoopbackServer server;
  server.routes().Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
    res.status = std::stoi(req.matches[1]);
    if (res.status != 304) res.set_content("{\"version\":\"9.9.9\"}", "application/json");
  });
  server.start();

  const std::vector<std::pair<int, std::string>> cases = {
      {404, "HTTP 404 Not Found"},
      {304, "HTTP 304 Not Modified"},
      {500, "HTTP 500 Internal Server Error"},
      {299, ""},  // still success
      {599, "HTTP 599 <unknown status code>"},
  };
  for (const auto& [status, expected] : cases) {
    auto url = server.url("/status/" + std::to_string(status));
    if (expected.empty()) {
      EXPECT_NO_THROW(host::fetch_update_manifest({{"url", url}})) << status;
    } else {
      EXPECT_EQ(command_error([&] { host::fetch_update_manifest({{"url", url}}); }), expected);
    }
  }
}

TEST(FetchUpdateManifest, ReportsArgumentAndClientErrors) {
  EXPECT_EQ(command_error([] { host::fetch_update_manifest(nlohmann::json::object()); }),
            "invalid args `url` for command `fetch_update_manifest`: command fetch_update_manifest missing "
            "required key url");
  EXPECT_EQ(command_error([] { host::fetch_update_manifest({{"url", 5}}); }),
            "invalid args `url` for command `fetch_update_manifest`: invalid type: integer, expected a string");

  // Nothing listens on a port we have just closed; a file address is no HTTP address.
  int closed_port;
  {
    LoopbackServer server;
    server.start();
    closed_port = std::stoi(server.url("").substr(std::string("http://127.0.0.1:").size()));
  }
  for (std::string url : {"http://127.0.0.1:" + std::to_string(closed_port) + "/u.json", std::string("file:///etc/hostname"),
                          std::string("not a url")}) {
    auto text = command_error([&] { host::fetch_update_manifest({{"url", url}}); });
    EXPECT_NE(text, "<no error>") << url;
    EXPECT_FALSE(text.empty()) << url;
  }
}

}  // namespace
}  // namespace vornhal::update_test
