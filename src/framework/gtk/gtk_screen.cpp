/*
 * Reads monitors, the pointer, the theme and window state from GDK and GTK. Geometry arrives in
 * logical units and is multiplied by an integer scale factor before it is returned.
 * describe_monitor does this for monitors and also fills in the current monitor of a window's
 * state.
 */
#include "gtk_screen.h"

namespace vornhal::framework::gtk {

std::optional<MonitorInfo> describe_monitor(GdkMonitor* monitor) {
  if (!monitor) return std::nullopt;
  GdkRectangle area{};
  gdk_monitor_get_geometry(monitor, &area);
  const int scale = gdk_monitor_get_scale_factor(monitor);
  const char* model = gdk_monitor_get_model(monitor);
  MonitorInfo info;
  if (model) info.name = model;
  // A monitor at x 1920 with width 1280 and scale 2 is reported at x 3840 with width 2560.
  info.position = {area.x * scale, area.y * scale};
  info.size = {area.width * scale, area.height * scale};
  info.scale_factor = scale;
  return info;
}

// Some displays name no primary monitor; the first one stands in, and the result is null if there
// are none.
GdkMonitor* primary_gdk_monitor(GdkDisplay* display) {
  GdkMonitor* primary = gdk_display_get_primary_monitor(display);
  return primary ? primary : gdk_display_get_monitor(display, 0);
}

std::vector<MonitorInfo> all_monitors() {
  GdkDisplay* display = gdk_display_get_default();
  std::vector<MonitorInfo> list;
  // The display is tested in the condition, so without one the list is simply empty.
  for (int i = 0; display && i < gdk_display_get_n_monitors(display); ++i) {
    if (auto monitor = describe_monitor(gdk_display_get_monitor(display, i))) list.push_back(*monitor);
  }
  return list;
}

ScreenPoint pointer_position() {
  GdkDisplay* display = gdk_display_get_default();
  if (!display) return {};
  int x = 0, y = 0;
  gdk_device_get_position(gdk_seat_get_pointer(gdk_display_get_default_seat(display)), nullptr, &x, &y);
  GdkMonitor* monitor = gdk_display_get_monitor_at_point(display, x, y);
  // The scale is that of the monitor under the pointer, or 1 when none is found.
  const int scale = monitor ? gdk_monitor_get_scale_factor(monitor) : 1;
  return {x * scale, y * scale};
}

bool theme_prefers_dark() {
  gboolean dark = FALSE;
  g_object_get(gtk_settings_get_default(), "gtk-application-prefer-dark-theme", &dark, nullptr);
  return dark == TRUE;
}

NativeWindowState native_window_state(GtkWindow* native) {
  GtkWidget* widget = GTK_WIDGET(native);
  GdkWindow* gdk_window = gtk_widget_get_window(widget);
  GdkDisplay* display = gtk_widget_get_display(widget);
  const int scale = gtk_widget_get_scale_factor(widget);
  // The GdkWindow is null until the widget is realized; minimized and fullscreen are then false.
  const GdkWindowState state = gdk_window ? gdk_window_get_state(gdk_window) : GdkWindowState(0);
  NativeWindowState out;
  out.focused = gtk_window_is_active(native) == TRUE;
  out.visible = gtk_widget_get_visible(widget) == TRUE;
  out.minimized = (state & GDK_WINDOW_STATE_ICONIFIED) != 0;
  out.fullscreen = (state & GDK_WINDOW_STATE_FULLSCREEN) != 0;
  GdkRectangle frame{};
  if (gdk_window) {
    // Frame extents include the window manager's title bar and borders, unlike the origin used for
    // inner_position.
    gdk_window_get_frame_extents(gdk_window, &frame);
  } else {
    // Before realization GTK's own position and size are used for the outer frame, and
    // inner_position stays at zero.
    gtk_window_get_position(native, &frame.x, &frame.y);
    gtk_window_get_size(native, &frame.width, &frame.height);
  }
  out.outer_position = {frame.x * scale, frame.y * scale};
  out.outer_size = {frame.width * scale, frame.height * scale};
  int x = 0, y = 0;
  if (gdk_window) gdk_window_get_origin(gdk_window, &x, &y);
  out.inner_position = {x * scale, y * scale};
  // A window not yet realized is on no monitor, so the primary one is reported.
  out.current_monitor = describe_monitor(gdk_window ? gdk_display_get_monitor_at_window(display, gdk_window)
                                                    : primary_gdk_monitor(display));
  return out;
}

}  // namespace vornhal::framework::gtk
