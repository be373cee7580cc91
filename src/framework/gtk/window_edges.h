// Which border of a frameless window a pointer position grabs for resizing.
#pragma once

#include <optional>

#include <gdk/gdk.h>

namespace vornhal::framework::gtk {

inline constexpr int kResizeBorder = 5;  // logical pixels

// x, y relative to the window; width, height its logical size.
std::optional<GdkWindowEdge> resize_edge_at(double x, double y, int width, int height, int border = kResizeBorder);

// Cursor name (CSS cursor names as GDK knows them) for an edge.
const char* cursor_name_for_edge(GdkWindowEdge edge);

}  // namespace vornhal::framework::gtk
