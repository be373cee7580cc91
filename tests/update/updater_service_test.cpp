// The "updater" service inside a framework App (a backend without windows that runs
// posted work when the test pumps it): settings from the configuration, operations
// answered from tasks, progress events on the page event named by onEvent.
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <mutex>

#include "framework/app.h"
#include "test_support.h"
#include "updater_service.h"

namespace vornhal::update_test {
namespace {

using namespace std::chrono_literals;

// Plays the part of the event loop: post() only queues, and the work runs on the test's thread
// inside pump_until. Nothing posted runs between two pumps, so a test decides when the loop
// advances.
class PumpedBackend : public framework::Backend {
 public:
  framework::Window& create_window(const framework::WindowConfig&, const std::vector<std::string>&,
                                   framework::WindowCallbacks) override {
    throw std::logic_error("no windows in this test");
  }
  int run() override { return 0; }
  void exit(int) override {}
  void post(std::function<void()> fn) override {
    // Work may be posted from another thread while the test thread is pumping.
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(fn));
  }
  // Runs posted work until done() or the time is up.
  bool pump_until(const std::function<bool()>& done, std::chrono::milliseconds limit = 15s) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    // The condition is tested before each item, so work still queued when it becomes true waits
    // for the next pump. The time limit is also only looked at between items and does not
    // interrupt one that is running.
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::function<void()> fn;
      {
        std::lock_guard lock(mutex_);
        if (!queue_.empty()) {
          // The item is moved out and the lock released before it runs, because it may call post()
          // itself, which would deadlock on this non-recursive mutex.
          fn = std::move(queue_.front());
          queue_.pop_front();
        }
      }
      if (fn)
        fn();
      else
        std::this_thread::sleep_for(2ms);
    }
    return true;
  }

 private:
  std::mutex mutex_;
  std::deque<std::function<void()>> queue_;
};

// Runs the service inside a complete App, configured against a local server. app_ is declared last
// and so destroyed first, while the backend, the server and the folders it was built with still
// exist.
class UpdaterServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MinisignKeyPair key = make_key_pair(dir_.path(), "release");
    installer_ = read_file(TEST_INSTALLER_PATH);
    write_file(dir_.path() / "installer", installer_);
    std::string signature = sign_file_base64(key, dir_.path() / "installer");
    // The signature is local to SetUp and so is captured by copy. The download address is built at
    // request time, when the port is known.
    server_.routes().Get("/update.json", [this, signature](const httplib::Request&, httplib::Response& res) {
      nlohmann::json manifest = {
          {"version", "1.1.78"},
          {"notes", "Notes"},
          {"platforms", {{"windows-x86_64", {{"url", server_.url("/setup.exe")}, {"signature", signature}}}}}};
      res.set_content(manifest.dump(), "application/json");
    });
    server_.routes().Get("/setup.exe", [this](const httplib::Request&, httplib::Response& res) {
      res.set_content(installer_, "application/octet-stream");
    });
    server_.start();

    framework::ApplicationContext context;
    context.config.identity.version = "1.1.77";
    // The service gets its settings from the application's configuration under its own name, the
    // same route as outside the tests.
    context.config.services = {{"updater",
                                {{"endpoints", {server_.url("/update.json")}},
                                 {"pubkey", key.public_key_base64()},
                                 {"windows", {{"installMode", "quiet"}}}}}};
    auto builder = framework::default_builder();
    // A folder of its own keeps installed files apart from the keys and the signed copy in dir_.
    install_dir_ = dir_.path() / "install";
    std::filesystem::create_directory(install_dir_);
    builder.service(std::make_unique<services::UpdaterService>(install_dir_));
    app_ = builder.build(std::move(context), backend_);
  }

  // Sends one operation to the service and turns its asynchronous answer into a return value. The
  // responder's first function stores the reply and the second passes work to the app's loop,
  // which advances only while pump_until runs below.
  framework::IpcReply call(const std::string& operation, nlohmann::json args) {
    std::optional<framework::IpcReply> reply;
    framework::Responder responder([&](framework::IpcReply r) { reply = std::move(r); },
                                   [this](std::function<void()> fn) { app_->run_on_loop(std::move(fn)); });
    framework::ServiceCall service_call;
    service_call.service = "updater";
    service_call.operation = operation;
    service_call.args = std::move(args);
    service_call.window_label = "main";
    try {
      app_->find_service("updater")->handle(service_call, responder);
    } catch (const std::exception& e) {
      // An exception thrown directly by handle() becomes a rejection, so tests see it as a reply
      // with ok false, like an error reported later.
      responder.reject(e.what());
    }
    EXPECT_TRUE(backend_.pump_until([&] { return reply.has_value(); })) << operation << " was not answered";
    // The expectation above does not end the function, so a timeout still needs a reply to return;
    // this one is a failure that callers notice.
    return reply.value_or(framework::IpcReply{false, "no answer"});
  }

  TempDir dir_;
  std::filesystem::path install_dir_;
  std::string installer_;
  LoopbackServer server_;
  PumpedBackend backend_;
  std::unique_ptr<framework::App> app_;
};

TEST_F(UpdaterServiceTest, ChecksThenDownloadsAndInstallsWithProgressEvents) {
  auto checked = call("check", nlohmann::json::object());
  ASSERT_TRUE(checked.ok) << checked.payload;
  EXPECT_EQ(checked.payload["version"], "1.1.78");
  EXPECT_EQ(checked.payload["body"], "Notes");

  std::mutex mutex;
  std::vector<std::string> kinds;
  // The listener is registered before the operation starts, so that "Started" is not missed. Its
  // name must equal the onEvent argument below, which is how the service learns where to send
  // progress.
  app_->events().listen("updater-progress-1", [&](const nlohmann::json& e) {
    std::lock_guard lock(mutex);
    kinds.push_back(e["event"]);
  });
  auto installed = call("download_and_install", {{"rid", checked.payload["rid"]}, {"onEvent", "updater-progress-1"}});
  ASSERT_TRUE(installed.ok) << installed.payload;
  EXPECT_TRUE(installed.payload.is_null());
  {
    std::lock_guard lock(mutex);
    // At least "Started", one progress event and "Finished". They are read right after the reply,
    // so the service must have delivered them all before it answers.
    ASSERT_GE(kinds.size(), 3u);
    EXPECT_EQ(kinds.front(), "Started");
    EXPECT_EQ(kinds.back(), "Finished");
  }
  EXPECT_EQ(read_file(install_dir_ / "setup.exe"), installer_);
  // Only the installer writes this file, so its presence shows that the download was really
  // started and not just saved.
  EXPECT_TRUE(wait_for_file(install_dir_ / "setup.exe.args", 10000));
}

TEST_F(UpdaterServiceTest, AnswersBadCallsWithErrors) {
  // The arguments are an empty object, so the call must fail on the missing key before any update
  // is looked up.
  auto no_rid = call("download_and_install", nlohmann::json::object());
  EXPECT_FALSE(no_rid.ok);
  EXPECT_EQ(no_rid.payload,
            "invalid args `rid` for command `plugin:updater|download_and_install`: command "
            "plugin:updater|download_and_install missing required key rid");
  // No check has run in this test, so no id has been handed out and any number is unknown.
  auto unknown = call("install", {{"rid", 42}});
  EXPECT_FALSE(unknown.ok);
  EXPECT_EQ(unknown.payload, "no update with id 42");
  auto not_an_operation = call("rollback", nlohmann::json::object());
  EXPECT_EQ(not_an_operation.payload, "Command plugin:updater|rollback not found");
}

}  // namespace
}  // namespace vornhal::update_test
