// The real host executable, started under Xvfb: a probe build reports from inside
// the page, and a build whose context panics shows the fixed failure.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

struct RunResult {
  int exit_code = -1;
  std::string output;
};

// Runs a shell command with a fresh HOME, collecting standard output (and
// standard error when asked).
RunResult run(const std::string& command, bool with_stderr) {
  const auto home = std::filesystem::temp_directory_path() / ("vornhal-host-test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(home);
  const std::string line = "HOME='" + home.string() + "' XDG_DATA_HOME='" + home.string() + "/data' XDG_CACHE_HOME='" +
                           home.string() + "/cache' timeout 90 " + command + (with_stderr ? " 2>&1" : " 2>/dev/null");
  RunResult result;
  FILE* pipe = ::popen(line.c_str(), "r");
  if (!pipe) return result;
  std::array<char, 4096> buffer{};
  std::size_t n = 0;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.output.append(buffer.data(), n);
  const int status = ::pclose(pipe);
  result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::filesystem::remove_all(home);
  return result;
}

std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(HostStartup, ThePageComesFromTheEmbeddedTableAndReachesTheHost) {
  const RunResult result = run(std::string(XVFB_WRAPPER) + " " + PROBE_EXECUTABLE, false);
  const auto at = result.output.find("VORNHAL-PROBE ");
  ASSERT_NE(at, std::string::npos) << result.output;
  const auto end = result.output.find('\n', at);
  const auto report = nlohmann::json::parse(result.output.substr(at + 14, end - at - 14));
  // Closing the only window ended the process.
  EXPECT_EQ(result.exit_code, 0);

  const std::string host_page = read_file(std::filesystem::path(DIST_DIR) / "index.html");
  ASSERT_FALSE(host_page.empty());
  EXPECT_EQ(report["href"], "vornhal://localhost/");
  EXPECT_TRUE(report["hasApi"].get<bool>());
  for (const char* key : {"root", "deep"}) {
    EXPECT_EQ(report[key]["status"], 200) << key;
    EXPECT_EQ(report[key]["type"].get<std::string>().rfind("text/html", 0), 0u) << key << report[key]["type"];
    EXPECT_EQ(report[key]["body"], host_page) << key;
  }

  EXPECT_EQ(report["platformKey"], nlohmann::json({{"ok", true}, {"value", "windows-x86_64"}}));
  EXPECT_EQ(report["setZoom"], nlohmann::json({{"ok", true}, {"value", nullptr}}));
  EXPECT_EQ(report["zoomMissingFactor"]["error"],
            "invalid args `factor` for command `set_user_zoom`: command set_user_zoom missing required key factor");
  EXPECT_EQ(report["deviceIdentity"]["error"], "Command get_device_identity not found");
  EXPECT_EQ(report["windowHide"]["error"], "Command plugin:window|hide not allowed by ACL");
  EXPECT_EQ(report["windowMaximized"], nlohmann::json({{"ok", true}, {"value", false}}));
  EXPECT_EQ(report["windowSize"]["value"], nlohmann::json({{"width", 800}, {"height", 600}}));

  // The nine platform services, registered after the framework's own, in order.
  std::vector<std::string> services = report["services"];
  const std::vector<std::string> platform = {"clipboard-manager", "opener", "fs",      "dialog", "shell",
                                             "store",             "notification", "updater", "process"};
  auto first = std::find(services.begin(), services.end(), "clipboard-manager");
  ASSERT_NE(first, services.end());
  EXPECT_EQ(std::vector<std::string>(first, first + 9), platform);
}

TEST(HostStartup, APanicWhileBuildingTheContextIsOneLineAndExitCode101) {
  // No display: the context is built before any window exists.
  const RunResult result = run(std::string("env -u DISPLAY ") + PANIC_EXECUTABLE, true);
  EXPECT_EQ(result.exit_code, 101);
  EXPECT_EQ(result.output, "the generated application context panicked during its creation\n");
}

}  // namespace
