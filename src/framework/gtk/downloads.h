// Downloads of the web view: a page's <a download> or blob download, or a page
// the web view cannot show. Each asks the user where to save it with the native
// save dialog; only a destination the user confirmed is ever written, and a
// cancelled dialog cancels the download (the page carries on unaffected).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

namespace vornhal::framework::gtk {

// The name offered in the save dialog: the last component of the suggested name,
// without control characters or surrounding blanks; "download" when nothing is left.
std::string plain_file_name(std::string_view suggested);

// Answers the absolute path the user confirmed, or nothing when cancelled.
using DestinationAnswer = std::function<void(std::optional<std::string>)>;
using DestinationChooser =
    std::function<void(GtkWindow* parent, const std::string& suggested_name, DestinationAnswer answer)>;

// Asks with the native save dialog (overwrite is confirmed in the dialog).
void ask_with_save_dialog(GtkWindow* parent, const std::string& suggested_name, DestinationAnswer answer);

// Replaces the save dialog; test builds only (the host itself never calls it).
void set_destination_chooser_for_tests(DestinationChooser chooser);

// Handles every download started in this web context.
void watch_downloads(WebKitWebContext* context);

// For a response policy decision: a main-frame response the web view cannot show,
// or one sent as an attachment, becomes a download. True when it decided.
bool download_unshowable_response(WebKitPolicyDecision* decision);

}  // namespace vornhal::framework::gtk
