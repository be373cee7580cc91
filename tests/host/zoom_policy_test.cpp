/*
 * Checks the zoom arithmetic in two tables: how a user's factor is clamped or reset, and which
 * base a window width and scale give.
 */
#include "zoom_policy.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace vornhal::host {
namespace {

TEST(ZoomPolicy, UserFactorIsClampedOrReset) {
  // A positive finite factor moves to the nearer bound, so 1e-9 becomes 0.5; zero, negatives,
  // infinity and NaN become 1.0 instead.
  const std::pair<double, double> cases[] = {
      {1.2, 1.2},
      {0.3, 0.5},
      {4, 3.0},
      {0, 1.0},
      {-1, 1.0},
      {1e-9, 0.5},
      {0.5, 0.5},
      {3.0, 3.0},
      {std::numeric_limits<double>::infinity(), 1.0},
      {std::nan(""), 1.0},
  };
  for (const auto& [factor, stored] : cases) EXPECT_DOUBLE_EQ(clamp_user_zoom(factor), stored) << factor;
}

TEST(ZoomPolicy, BaseNeedsAWideWindowAndAScaleAboveOne) {
  struct Case {
    std::optional<std::uint32_t> width;
    std::optional<double> scale;
    double base;
  };
  const Case cases[] = {
      {1920, 1.25, 1.0},        {1919, 1.25, 0.9},         {2560, 1.0, 0.9}, {2000, 1.5, 1.0},
      {std::nullopt, 2.0, 0.9}, {2560, std::nullopt, 0.9}, {800, 0.75, 0.9},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(zoom_base(c.width, c.scale), c.base) << c.width.value_or(0) << " " << c.scale.value_or(0);
  }
  EXPECT_DOUBLE_EQ(effective_zoom(1.2, zoom_base(1920, 1.25)), 1.2);
  // 1.2 * 0.9 is not exact in binary, hence the tolerance.
  EXPECT_NEAR(effective_zoom(1.2, zoom_base(1919, 1.25)), 1.08, 1e-12);
}

}  // namespace
}  // namespace vornhal::host
