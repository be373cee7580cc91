// "opener": addresses and files opened with the desktop's default handlers, and
// items revealed in the file manager. Never runs a named program.
#pragma once

#include "framework/service.h"

namespace vornhal::services {

class OpenerService final : public framework::Service {
 public:
  using Launcher = void (*)(const std::string& uri);

  // launcher: how an address reaches the desktop (tests pass a recorder).
  explicit OpenerService(Launcher launcher = nullptr);

  std::string name() const override { return "opener"; }
  std::vector<std::string> page_scripts() const override;
  void handle(framework::ServiceCall& call, framework::Responder responder) override;

 private:
  void reveal(const nlohmann::json& args);
  Launcher launch_;
};

}  // namespace vornhal::services
