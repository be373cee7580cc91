// An app built from the generated application context on a fake backend, and a
// helper that sends one page call and waits for its answer.
#pragma once

#include <chrono>
#include <optional>
#include <thread>

#include "framework/app.h"
#include "framework/generated_context.h"
#include "support/fake_backend.h"

namespace vornhal::testing {

inline framework::ApplicationContext real_context() {
  return generated::create_app_context(generated::embedded_asset_table());
}

struct AppFixture {
  FakeBackend backend;
  std::unique_ptr<framework::App> app;

  explicit AppFixture(framework::Builder builder = framework::default_builder()) {
    app = builder.build(real_context(), backend);
  }

  // Sends a call as a page of `origin` in window `label`; waits (posting included) for the reply.
  framework::IpcReply call(const std::string& command, nlohmann::json args = nlohmann::json::object(),
                           const std::string& origin = std::string(framework::kLocalOrigin),
                           const std::string& label = "main") {
    auto reply = std::make_shared<std::optional<framework::IpcReply>>();
    app->dispatch({label, origin, command, std::move(args)}, [reply](framework::IpcReply r) { *reply = std::move(r); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!reply->has_value() && std::chrono::steady_clock::now() < deadline) {
      if (backend.drain() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!reply->has_value()) return {false, "no reply"};
    return **reply;
  }

  FakeWindow& main_window() { return *backend.windows.at(0); }
};

inline std::string error_text(const framework::IpcReply& r) {
  return r.ok ? std::string("<ok>") : r.payload.get<std::string>();
}

}  // namespace vornhal::testing
