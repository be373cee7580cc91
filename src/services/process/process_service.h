// "process": end the application with an exit code, or start it again.
#pragma once

#include "framework/service.h"
#include "services/common/page_scripts.h"

namespace vornhal::services {

class ProcessService final : public framework::Service {
 public:
  std::string name() const override { return "process"; }
  std::vector<std::string> page_scripts() const override { return {std::string(page_scripts::process)}; }
  void init(framework::App& app) override { app_ = &app; }
  void handle(framework::ServiceCall& call, framework::Responder responder) override;

 private:
  framework::App* app_ = nullptr;
};

// Starts a new instance of this executable with the arguments this one got.
void start_new_instance();

}  // namespace vornhal::services
