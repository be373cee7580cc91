// An application on a toolkit-free backend with the real capability of the main
// window, for calling services exactly as a page does. $TMPDIR points at a fresh
// folder so "$TEMP" scopes are the test's own.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "framework/app.h"
#include "support/fake_backend.h"

namespace vornhal::testing {

class ServiceTestApp {
 public:
  explicit ServiceTestApp(std::vector<std::unique_ptr<framework::Service>> services) {
    // Taken once, before the first setenv below; read again later it would give the test folder of
    // a live app or the default left by unsetenv.
    static const std::filesystem::path base = std::filesystem::temp_directory_path();
    temp_ = base / ("vornhal-services-" + std::to_string(::getpid()) + "-" + std::to_string(++counter()));
    std::filesystem::create_directories(temp_);
    ::setenv("TMPDIR", temp_.c_str(), 1);
    // canonical fails on a missing path, so the folder is created first; from here on temp() holds
    // no symbolic links.
    temp_ = std::filesystem::canonical(temp_);
    std::ifstream in(std::string(CONFIG_DIR) + "/capabilities/main-capability.json");
    framework::ApplicationContext context;
    context.capabilities.push_back(framework::resolve_capability_file(nlohmann::json::parse(in)));
    context.config.identity.identifier = "com.vornhal.test";
    context.config.windows.push_back(framework::WindowConfig{});
    auto builder = framework::default_builder();
    for (auto& service : services) builder.service(std::move(service));
    app = builder.build(std::move(context), backend);
  }

  ~ServiceTestApp() {
    // Explicit, as members are destroyed only after this body: the app must be gone before its
    // folder and TMPDIR are.
    app.reset();
    std::error_code ignored;
    std::filesystem::remove_all(temp_, ignored);
    ::unsetenv("TMPDIR");
  }

  const std::filesystem::path& temp() const { return temp_; }

  framework::IpcReply call(const std::string& command, nlohmann::json args, int wait_ms = 5000) {
    std::mutex mutex;
    std::optional<framework::IpcReply> answer;
    app->dispatch({"main", std::string(framework::kLocalOrigin), command, std::move(args)},
                  [&](framework::IpcReply reply) {
                    std::lock_guard lock(mutex);
                    answer = std::move(reply);
                  });
    // Answers from task threads reach the loop through posted functions.
    for (int waited = 0; waited < wait_ms; ++waited) {
      // Runs the loop before the first sleep, so an answer that is ready at once costs no wait.
      // Each round sleeps at least 1 ms, so 5000 rounds last five seconds or more.
      backend.run();
      {
        std::lock_guard lock(mutex);
        if (answer) return *answer;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A timeout comes back as an ordinary failed reply, told from a refusal by its payload.
    return {false, "no answer"};
  }

  // Declared before app, which is built on it, so that it is destroyed after it.
  FakeBackend backend;
  std::unique_ptr<framework::App> app;

 private:
  static int& counter() {
    static int n = 0;
    return n;
  }
  std::filesystem::path temp_;
};

// A file that cannot be opened reads as an empty string.
inline std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace vornhal::testing
