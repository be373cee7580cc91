/*
 * Checks which resize edge, if any, resize_edge_at reports for points at the corners, along the
 * borders, inside and outside an 800 by 600 window.
 */
#include "framework/gtk/window_edges.h"

#include <gtest/gtest.h>

namespace vornhal::framework::gtk {
namespace {

TEST(WindowEdges, BordersCornersAndInside) {
  struct Case {
    double x, y;
    std::optional<GdkWindowEdge> edge;
  };
  // Pixels run from 0 to 799 and 0 to 599, so x = 800 is already outside, while 796 still counts
  // as the east border.
  const Case cases[] = {
      {0, 0, GDK_WINDOW_EDGE_NORTH_WEST},
      {799, 0, GDK_WINDOW_EDGE_NORTH_EAST},
      {0, 599, GDK_WINDOW_EDGE_SOUTH_WEST},
      {799, 599, GDK_WINDOW_EDGE_SOUTH_EAST},
      {400, 2, GDK_WINDOW_EDGE_NORTH},
      {400, 597, GDK_WINDOW_EDGE_SOUTH},
      {1, 300, GDK_WINDOW_EDGE_WEST},
      {796, 300, GDK_WINDOW_EDGE_EAST},
      {400, 300, std::nullopt},
      {5, 5, std::nullopt},
      {-1, 10, std::nullopt},
      {800, 10, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(resize_edge_at(c.x, c.y, 800, 600), c.edge) << c.x << "," << c.y;
  // A window of size zero has no border, not even at its origin.
  EXPECT_EQ(resize_edge_at(0, 0, 0, 0), std::nullopt);
}

}  // namespace
}  // namespace vornhal::framework::gtk
