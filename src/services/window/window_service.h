// "window": the operations a page may ask of its own window (title bar buttons,
// drag region, state queries). Which of them a page may call is the capability's
// business; what the toolkit cannot answer is a clear error.
#pragma once

#include "framework/service.h"

namespace vornhal::services {

class WindowService final : public framework::Service {
 public:
  std::string name() const override { return "window"; }
  void init(framework::App& app) override { app_ = &app; }
  void handle(framework::ServiceCall& call, framework::Responder responder) override;

 private:
  framework::Window& target(const framework::ServiceCall& call) const;
  framework::App* app_ = nullptr;
};

}  // namespace vornhal::services
