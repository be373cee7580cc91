/*
 * Maps a pointer position to the window edge or corner it would resize, and that edge to a cursor
 * name, without keeping state.
 */
#include "window_edges.h"

namespace vornhal::framework::gtk {

std::optional<GdkWindowEdge> resize_edge_at(double x, double y, int width, int height, int border) {
  if (width <= 0 || height <= 0 || x < 0 || y < 0 || x >= width || y >= height) return std::nullopt;
  // With width 800, height 600 and border 5, the point (795, 2) is both right and top, so it gives
  // north-east, while (794, 2) gives north. Corners must be tested before sides, because a corner
  // point also passes two side tests.
  bool left = x < border, right = x >= width - border, top = y < border, bottom = y >= height - border;
  if (top && left) return GDK_WINDOW_EDGE_NORTH_WEST;
  if (top && right) return GDK_WINDOW_EDGE_NORTH_EAST;
  if (bottom && left) return GDK_WINDOW_EDGE_SOUTH_WEST;
  if (bottom && right) return GDK_WINDOW_EDGE_SOUTH_EAST;
  if (top) return GDK_WINDOW_EDGE_NORTH;
  if (bottom) return GDK_WINDOW_EDGE_SOUTH;
  if (left) return GDK_WINDOW_EDGE_WEST;
  if (right) return GDK_WINDOW_EDGE_EAST;
  return std::nullopt;
}

const char* cursor_name_for_edge(GdkWindowEdge edge) {
  switch (edge) {
    case GDK_WINDOW_EDGE_NORTH_WEST:
      return "nw-resize";
    case GDK_WINDOW_EDGE_NORTH:
      return "n-resize";
    case GDK_WINDOW_EDGE_NORTH_EAST:
      return "ne-resize";
    case GDK_WINDOW_EDGE_WEST:
      return "w-resize";
    case GDK_WINDOW_EDGE_EAST:
      return "e-resize";
    case GDK_WINDOW_EDGE_SOUTH_WEST:
      return "sw-resize";
    case GDK_WINDOW_EDGE_SOUTH:
      return "s-resize";
    case GDK_WINDOW_EDGE_SOUTH_EAST:
      return "se-resize";
  }
  // Reached only by a value outside the eight enumerators.
  return "default";
}

}  // namespace vornhal::framework::gtk
