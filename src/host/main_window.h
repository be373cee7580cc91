// The main window's zoom and web-view settings: the setup step, its window-event
// handler and swipe navigation.
#pragma once

#include <memory>

#include "framework/app.h"
#include "user_zoom_state.h"

namespace vornhal::host {

inline constexpr const char* kMainWindowLabel = "main";

// Registers UserZoomState (1.0), applies the first zoom, installs
// on_main_window_event and switches swipe navigation on. Throws when the window is
// missing or its size, scale factor or zoom cannot be read or set.
void setup_main_window(framework::App& app);

// Re-applies the zoom when the window is resized or its scale factor changes.
void on_main_window_event(framework::Window& window, const std::shared_ptr<UserZoomState>& zoom,
                          const framework::WindowEvent& event);

void enable_swipe_navigation(framework::Window& window);

}  // namespace vornhal::host
