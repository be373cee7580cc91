// The host's zoom policy: the web view's zoom is the user's factor times a base
// that depends on the window's physical width and the display's scale factor.
#pragma once

#include <cstdint>
#include <optional>

namespace vornhal::host {

inline constexpr double kMinUserZoom = 0.5;
inline constexpr double kMaxUserZoom = 3.0;
inline constexpr std::uint32_t kWideWindowPixels = 1920;

// A finite factor above zero clamped into 0.5..3.0; anything else (zero,
// negative, not finite) is 1.0.
double clamp_user_zoom(double factor);

// 1.0 when the window is at least 1920 physical pixels wide and the scale factor
// is strictly above 1.0; 0.9 otherwise, also when either value is unknown.
double zoom_base(std::optional<std::uint32_t> physical_width, std::optional<double> scale_factor);

inline double effective_zoom(double user_factor, double base) { return user_factor * base; }

}  // namespace vornhal::host
