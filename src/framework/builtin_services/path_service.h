// The "path" area: well-known folders and path text helpers.
//   resolve_directory {directory, path?} -> absolute path text
//       directory: temp, home, config, data, localData, cache, runtime, executable,
//                  resource, appConfig, appData, appLocalData, appCache, appLog,
//                  desktop, document, download, picture, audio, video, public, template
//   join {paths}, resolve {paths}, normalize {path}, dirname {path}, extname {path},
//   basename {path, ext?}, is_absolute {path}
#pragma once

#include <filesystem>
#include <optional>

#include "framework/service.h"

namespace vornhal::framework::builtin_services {

// The folder named `directory` for an application with this identifier; nullopt when unknown.
std::optional<std::filesystem::path> well_known_directory(const std::string& directory, const std::string& identifier);

class PathService : public Service {
 public:
  std::string name() const override { return "path"; }
  void init(App& app) override;
  void handle(ServiceCall& call, Responder responder) override;

 private:
  App* app_ = nullptr;
};

}  // namespace vornhal::framework::builtin_services
