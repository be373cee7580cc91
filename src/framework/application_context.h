// Everything the application is built from, made once at start-up and read-only after.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/app_config.h"
#include "framework/assets/asset_table.h"
#include "framework/backend.h"
#include "framework/security/capability.h"

namespace vornhal::framework {

struct ApplicationContext {
  AppConfig config;
  std::vector<ResolvedCapability> capabilities;  // those named by security.capabilities
  const EmbeddedAssetTable* assets = nullptr;    // outlives the context (static data)
  RgbaImage default_window_icon;
  std::vector<std::string> bridge_scripts;  // injected in this order into every page
};

}  // namespace vornhal::framework
