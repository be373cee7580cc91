// Functions generated at build time from config/ and the web build (library
// vornhal_app_context). The host calls create_app_context on its context thread:
//
//   auto context = vornhal::generated::create_app_context(vornhal::generated::embedded_asset_table());
#pragma once

#include "framework/application_context.h"

namespace vornhal::generated {

const framework::EmbeddedAssetTable& embedded_asset_table();
framework::ApplicationContext build_app_context(const framework::EmbeddedAssetTable& assets);
framework::ApplicationContext create_app_context(const framework::EmbeddedAssetTable& assets);

}  // namespace vornhal::generated
