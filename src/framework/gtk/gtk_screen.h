// Monitors, the pointer and the theme as GDK reports them, in physical pixels.
#pragma once

#include <optional>
#include <vector>

#include <gtk/gtk.h>

#include "framework/backend.h"

namespace vornhal::framework::gtk {

std::optional<MonitorInfo> describe_monitor(GdkMonitor* monitor);
GdkMonitor* primary_gdk_monitor(GdkDisplay* display);
std::vector<MonitorInfo> all_monitors();
ScreenPoint pointer_position();
bool theme_prefers_dark();
// The state of a native window (NativeWindowState in backend.h).
NativeWindowState native_window_state(GtkWindow* window);

}  // namespace vornhal::framework::gtk
