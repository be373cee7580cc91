// The "app" area: the application's identity as the page asks for it.
#pragma once

#include "framework/service.h"

namespace vornhal::framework::builtin_services {

class AppService : public Service {
 public:
  std::string name() const override { return "app"; }
  void init(App& app) override;
  void handle(ServiceCall& call, Responder responder) override;

 private:
  App* app_ = nullptr;
};

}  // namespace vornhal::framework::builtin_services
