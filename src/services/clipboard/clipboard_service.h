// "clipboard-manager": text and HTML on the system clipboard (GTK).
#pragma once

#include "framework/service.h"

namespace vornhal::services {

class ClipboardService final : public framework::Service {
 public:
  std::string name() const override { return "clipboard-manager"; }
  void init(framework::App& app) override { app_ = &app; }
  void handle(framework::ServiceCall& call, framework::Responder responder) override;

 private:
  void handle_on_loop(const std::string& operation, const nlohmann::json& args, framework::Responder responder);
  framework::App* app_ = nullptr;
};

}  // namespace vornhal::services
