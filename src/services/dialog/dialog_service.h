// "dialog": message boxes and the desktop's open and save dialogs. Paths the
// user picks are recorded so the "$PICKED" scopes admit them.
#pragma once

#include "framework/service.h"
#include "services/common/page_scripts.h"

namespace vornhal::services {

class DialogService final : public framework::Service {
 public:
  std::string name() const override { return "dialog"; }
  std::vector<std::string> page_scripts() const override { return {std::string(page_scripts::dialog)}; }
  void init(framework::App& app) override { app_ = &app; }
  void handle(framework::ServiceCall& call, framework::Responder responder) override;

 private:
  void show_file_chooser(const framework::ServiceCall& call, bool save, framework::Responder responder);
  void show_message(const framework::ServiceCall& call, framework::Responder responder);
  framework::App* app_ = nullptr;
};

}  // namespace vornhal::services
