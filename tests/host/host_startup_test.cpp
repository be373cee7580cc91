// The real host executable, started under Xvfb: a probe build reports from inside
// the page, and a build whose context panics shows the fixed failure.
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "silent_loopback_server.h"

namespace {

struct RunResult {
  int exit_code = -1;
  std::string output;
  // When the first probe line arrived, and when the run had ended.
  std::optional<std::chrono::steady_clock::time_point> first_report_at;
  std::chrono::steady_clock::time_point ended_at;
};

constexpr std::string_view kReportPrefix = "VORNHAL-PROBE ";

// A fresh HOME (with the per-user data and cache folders inside it) and a folder
// where the probe's confirmed downloads land, shared by the tests of this suite;
// the probe build runs once for them all and its report is kept.
class HostStartup : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    home_ = std::filesystem::temp_directory_path() / ("vornhal-host-test-" + std::to_string(::getpid()));
    std::filesystem::remove_all(home_);
    std::filesystem::create_directories(downloads());
  }
  static void TearDownTestSuite() { std::filesystem::remove_all(home_); }

  static std::filesystem::path data_home() { return home_ / "data"; }
  static std::filesystem::path downloads() { return home_ / "saved"; }

  // Runs a shell command in that environment, collecting standard output (and
  // standard error when asked).
  static RunResult run(const std::string& command, bool with_stderr) {
    const std::string line = "HOME='" + home_.string() + "' XDG_DATA_HOME='" + data_home().string() +
                             "' XDG_CACHE_HOME='" + home_.string() + "/cache' VORNHAL_PROBE_DOWNLOAD_DIR='" +
                             downloads().string() + "' timeout 90 " + command +
                             (with_stderr ? " 2>&1" : " 2>/dev/null");
    RunResult result;
    FILE* pipe = ::popen(line.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer{};
    ssize_t n = 0;
    while ((n = ::read(::fileno(pipe), buffer.data(), buffer.size())) > 0) {
      result.output.append(buffer.data(), static_cast<std::size_t>(n));
      if (!result.first_report_at && result.output.find(kReportPrefix) != std::string::npos)
        result.first_report_at = std::chrono::steady_clock::now();
    }
    const int status = ::pclose(pipe);
    result.ended_at = std::chrono::steady_clock::now();
    result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
  }

  // The first probe line of a run's output.
  static nlohmann::json report_of(const RunResult& result) {
    const auto at = result.output.find(kReportPrefix);
    if (at == std::string::npos) {
      ADD_FAILURE() << "no probe report in: " << result.output;
      return nlohmann::json::object();
    }
    const auto start = at + kReportPrefix.size();
    return nlohmann::json::parse(result.output.substr(start, result.output.find('\n', at) - start));
  }

  // One more run of the probe build: its report from inside the page.
  static nlohmann::json run_probe(int* exit_code = nullptr) {
    const RunResult result = run(std::string(XVFB_WRAPPER) + " " + PROBE_EXECUTABLE, false);
    if (exit_code) *exit_code = result.exit_code;
    return report_of(result);
  }

  // The first run's report (made on first use).
  static const nlohmann::json& first_report(int* exit_code = nullptr) {
    static int first_exit = -1;
    static const nlohmann::json report = run_probe(&first_exit);
    if (exit_code) *exit_code = first_exit;
    return report;
  }

  static inline std::filesystem::path home_;
};

std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST_F(HostStartup, ThePageComesFromTheEmbeddedTableAndReachesTheHost) {
  int exit_code = -1;
  const nlohmann::json& report = first_report(&exit_code);
  ASSERT_FALSE(report.empty());
  // Closing the only window ended the process.
  EXPECT_EQ(exit_code, 0);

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
  const auto& in_view = report["inView"];
  EXPECT_EQ(in_view["minimized"], nlohmann::json({{"ok", true}, {"value", false}}));
  EXPECT_EQ(in_view["visible"], nlohmann::json({{"ok", true}, {"value", true}}));
  EXPECT_TRUE(in_view["focused"]["value"].is_boolean()) << in_view["focused"];
  EXPECT_TRUE(in_view["position"]["value"]["x"].is_number()) << in_view["position"];
  EXPECT_EQ(in_view["size"]["value"], nlohmann::json({{"width", 800}, {"height", 600}}));
  EXPECT_EQ(in_view["monitor"]["value"]["size"], nlohmann::json({{"width", 1920}, {"height", 1080}}));

  // The framework's window and menu areas, then the other platform services in order.
  std::vector<std::string> services = report["services"];
  const std::vector<std::string> platform = {"window", "menu",  "clipboard-manager", "opener",  "fs",     "dialog",
                                             "shell",  "store", "notification",      "updater", "process"};
  auto first = std::find(services.begin(), services.end(), "window");
  ASSERT_NE(first, services.end());
  ASSERT_GE(services.end() - first, 11);
  EXPECT_EQ(std::vector<std::string>(first, first + 11), platform);

  // Granted menu operations answer from the model; showing a menu is a clear error.
  EXPECT_TRUE(report["menuNew"]["ok"].get<bool>()) << report["menuNew"];
  EXPECT_EQ(report["menuNew"]["value"][1], "probe");
  EXPECT_EQ(report["menuPopup"]["error"], "menu popups are not supported on this desktop");
}

// set_user_zoom reaches the web view: an 800-pixel window at scale 1 has the base
// 0.9, so the page is shown at factor × 0.9 and its CSS width shrinks to match.
TEST_F(HostStartup, UserZoomChangesThePagesZoom) {
  const nlohmann::json& report = first_report();
  ASSERT_FALSE(report.empty());
  // The setup step applied 1.0 × 0.9 before the page's first call.
  EXPECT_NEAR(report["levelAtStart"].get<double>(), 0.9, 1e-9);
  EXPECT_NEAR(report["widthAtStart"].get<double>(), 800 / 0.9, 2.0);

  const auto& doubled = report["zoomDouble"];
  EXPECT_EQ(doubled["set"], nlohmann::json({{"ok", true}, {"value", nullptr}}));
  EXPECT_NEAR(doubled["level"].get<double>(), 1.8, 1e-9);
  EXPECT_NEAR(doubled["innerWidth"].get<double>(), 800 / 1.8, 2.0);

  const auto& clamped = report["zoomTooSmall"];  // 0.1 is stored as 0.5
  EXPECT_NEAR(clamped["level"].get<double>(), 0.45, 1e-9);
  EXPECT_NEAR(clamped["innerWidth"].get<double>(), 800 / 0.45, 3.0);
}

TEST_F(HostStartup, TheClipboardRoundTripsAText) {
  const nlohmann::json& report = first_report();
  ASSERT_FALSE(report.empty());
  const auto& clipboard = report["clipboard"];
  EXPECT_EQ(clipboard["write"], nlohmann::json({{"ok", true}, {"value", nullptr}}));
  EXPECT_EQ(clipboard["read"], nlohmann::json({{"ok", true}, {"value", clipboard["written"]}}));
}

// Two runs of the host with the same per-user data folder: the second reads what
// the first stored.
TEST_F(HostStartup, AStoreWrittenByThePageIsReadBackAfterARestart) {
  const nlohmann::json& first = first_report();
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first["store"]["previous"], nlohmann::json({nullptr, false})) << first["store"];
  EXPECT_EQ(first["store"]["text"], nlohmann::json({"Notify ₹ \"quoted\"", true}));
  const auto file = data_home() / "com.vornhal.desktop" / "probe-store.json";
  ASSERT_TRUE(std::filesystem::exists(file));

  const nlohmann::json second = run_probe();
  ASSERT_FALSE(second.empty());
  EXPECT_EQ(second["store"]["previous"], nlohmann::json({1, true})) << second["store"];
  EXPECT_EQ(second["store"]["text"], nlohmann::json({"Notify ₹ \"quoted\"", true}));
  EXPECT_EQ(nlohmann::json::parse(read_file(file))["runs"], 2);
}

// A blob download from the page, and a navigation to something the web view
// cannot show, ask where to save (the probe build answers in place of the
// dialog): confirmed ones land with the page's bytes under a plain file name;
// the cancelled one is written nowhere and the page carries on.
TEST_F(HostStartup, ABlobDownloadIsSavedWhereTheUserChose) {
  const nlohmann::json& report = first_report();
  ASSERT_FALSE(report.empty());
  const auto& download = report["download"];
  ASSERT_TRUE(download.contains("asked")) << download;
  ASSERT_EQ(download["asked"].size(), 3u) << download;
  const std::string name = download["asked"][0];
  EXPECT_EQ(name.find('/'), std::string::npos) << name;
  EXPECT_NE(name.rfind(".", 0), 0u) << name;
  EXPECT_NE(name.find("Q1 report.bin"), std::string::npos) << name;
  EXPECT_EQ(download["size"], 256);

  std::string expected(256, '\0');
  for (int i = 0; i < 256; ++i) expected[static_cast<std::size_t>(i)] = static_cast<char>(i);
  EXPECT_EQ(read_file(downloads() / name), expected);
  EXPECT_EQ(download["afterCancel"], nlohmann::json({{"ok", true}, {"value", "windows-x86_64"}}));
  EXPECT_EQ(download["href"], "vornhal://localhost/") << "the page stayed";
  ASSERT_TRUE(download["navigated"].is_string()) << download;
  EXPECT_EQ(read_file(downloads() / download["navigated"].get<std::string>()), "not for showing");
  EXPECT_EQ(download["asked"][2], "cancel-me.txt");

  // Only the confirmed file exists, anywhere under HOME.
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(home_)) {
    const std::string file = entry.path().filename().string();
    if (file.find("cancel") != std::string::npos || file.find("Q1 report") != std::string::npos) files.push_back(file);
  }
  EXPECT_EQ(files, std::vector<std::string>({name}));
  EXPECT_FALSE(std::filesystem::exists(home_ / "Downloads"));
}

// The page starts a manifest fetch from the build's service address, where a
// server takes the connection and never answers, then closes the window as after
// a confirmed quit: the process still ends, normally, within a few seconds.
TEST_F(HostStartup, ClosingTheWindowEndsTheProcessWhileAManifestFetchIsStalled) {
  const std::string service_url = SERVICE_URL;
  const std::string loopback = "http://127.0.0.1:";
  ASSERT_EQ(service_url.rfind(loopback, 0), 0u) << "the test build's service address is not on loopback";
  const auto port = static_cast<std::uint16_t>(std::stoi(service_url.substr(loopback.size())));
  vornhal::host_test::SilentLoopbackServer server(port, std::chrono::seconds(120));
  if (!server.listening()) {
    if (std::getenv("VORNHAL_E2E_PRIVATE_NETWORK")) FAIL() << "port " << port << " is taken in a private network";
    GTEST_SKIP() << "port " << port << " is taken on this machine and no private network is available";
  }

  const std::string url = service_url + "/downloads/update.json";
  const RunResult result =
      run("env VORNHAL_PROBE_STALLED_FETCH_URL='" + url + "' " + XVFB_WRAPPER + " " + PROBE_EXECUTABLE, false);
  const nlohmann::json report = report_of(result);
  ASSERT_TRUE(report.contains("stalledFetch")) << result.output;
  EXPECT_EQ(report["stalledFetch"]["url"], url);
  EXPECT_TRUE(report["stalledFetch"]["settledBeforeClose"].is_null()) << report["stalledFetch"];
  EXPECT_GE(server.accepted(), 1) << "the fetch never reached the server";

  EXPECT_EQ(result.exit_code, 0) << result.output;
  ASSERT_TRUE(result.first_report_at.has_value());
  // A liveness bound: the close is asked for right after the note.
  EXPECT_LT(result.ended_at - *result.first_report_at, std::chrono::seconds(10));
}

TEST_F(HostStartup, APanicWhileBuildingTheContextIsOneLineAndExitCode101) {
  // No display: the context is built before any window exists.
  const RunResult result = run(std::string("env -u DISPLAY ") + PANIC_EXECUTABLE, true);
  EXPECT_EQ(result.exit_code, 101);
  EXPECT_EQ(result.output, "the generated application context panicked during its creation\n");
}

}  // namespace
