// "shell": the one granted operation, open, for web, mail and telephone addresses.
#pragma once

#include "framework/service.h"
#include "services/common/page_scripts.h"

namespace vornhal::services {

class ShellService final : public framework::Service {
 public:
  using Launcher = void (*)(const std::string& uri);
  explicit ShellService(Launcher launcher = nullptr);

  std::string name() const override { return "shell"; }
  std::vector<std::string> page_scripts() const override { return {std::string(page_scripts::shell)}; }
  void handle(framework::ServiceCall& call, framework::Responder responder) override;

 private:
  Launcher launch_;
};

}  // namespace vornhal::services
