// The desktop's file and message dialogs through GTK.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtk/gtk.h>

#include "framework/backend.h"

namespace vornhal::framework::gtk {

// parent may be null. Both return at once; done runs when the user answers.
void show_gtk_file_dialog(GtkWindow* parent, const FileDialogRequest& request,
                          std::function<void(std::vector<std::string>)> done);
void show_gtk_message_dialog(GtkWindow* parent, const MessageDialogRequest& request, std::function<void(bool)> done);

}  // namespace vornhal::framework::gtk
