/*
 * Computes the two factors behind the web view's zoom, as pure functions that keep no state.
 */
#include "zoom_policy.h"

#include <algorithm>
#include <cmath>

namespace vornhal::host {

double clamp_user_zoom(double factor) {
  // Without the finiteness test NaN would pass through std::clamp unchanged, because its
  // comparisons with both bounds are false.
  if (!std::isfinite(factor) || factor <= 0.0) return 1.0;
  return std::clamp(factor, kMinUserZoom, kMaxUserZoom);
}

double zoom_base(std::optional<std::uint32_t> physical_width, std::optional<double> scale_factor) {
  const bool wide = physical_width && *physical_width >= kWideWindowPixels;
  const bool scaled = scale_factor && *scale_factor > 1.0;
  return wide && scaled ? 1.0 : 0.9;
}

}  // namespace vornhal::host
