// Test-only probe compiled into a separate build of the host (VORNHAL_TEST_PROBE):
// a page script reports from inside the real page, and the host prints the report
// on standard output and closes the window.
#pragma once

#include "framework/app.h"

namespace vornhal::host {

inline constexpr const char* kProbeReportPrefix = "VORNHAL-PROBE ";

void install_test_probe(framework::Builder& builder);

}  // namespace vornhal::host
