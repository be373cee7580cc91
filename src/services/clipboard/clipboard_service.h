// "clipboard-manager": text and HTML on the system clipboard (the backend's).
#pragma once

#include "framework/service.h"
#include "services/common/page_scripts.h"

namespace vornhal::services {

// Connects the clipboard operations to the framework: init stores the app, and handle uses that
// pointer to move each call to the event loop, so init must run before the first call. The app is
// not owned.
class ClipboardService final : public framework::Service {
 public:
  std::string name() const override { return "clipboard-manager"; }
  std::vector<std::string> page_scripts() const override { return {std::string(page_scripts::clipboard)}; }
  void init(framework::App& app) override { app_ = &app; }
  void handle(framework::ServiceCall& call, framework::Responder responder) override;

 private:
  void handle_on_loop(const std::string& operation, const nlohmann::json& args, framework::Responder responder);
  framework::App* app_ = nullptr;
};

}  // namespace vornhal::services
