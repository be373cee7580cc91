// The "updater" platform service: check, download, install and
// download_and_install, run as tasks so that the event loop never waits on the
// network.
//
// Operations and their arguments:
//   check                 {}                       -> update {rid, version, body, ...} or null
//   download              {rid, onEvent?}          -> null, the verified installer held in memory
//   install               {rid}                    -> null, the installer written and started
//   download_and_install  {rid, onEvent?}          -> null
// onEvent names a page event that receives the progress events of the download
// ({"event": "Started"|"Progress"|"Finished", "data": {...}}), sent to the calling
// window only.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "framework/service.h"
#include "services/common/page_scripts.h"
#include "updater_core.h"

namespace vornhal::services {

class UpdaterService : public framework::Service {
 public:
  UpdaterService() = default;
  // Writes installers to temp_dir instead of the user's temporary directory.
  explicit UpdaterService(std::filesystem::path temp_dir) : temp_dir_override_(std::move(temp_dir)) {}

  std::string name() const override { return "updater"; }
  std::vector<std::string> page_scripts() const override { return {std::string(page_scripts::updater)}; }
  void init(framework::App& app) override;
  void handle(framework::ServiceCall& call, framework::Responder responder) override;

 private:
  update::UpdaterCore& core() const;

  framework::App* app_ = nullptr;
  std::optional<std::filesystem::path> temp_dir_override_;
  std::unique_ptr<update::UpdaterCore> core_;
  std::string settings_error_;  // why the updater settings could not be used
};

}  // namespace vornhal::services
