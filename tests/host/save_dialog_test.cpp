// The native save dialog that downloads ask through, answered the way a user
// would: the suggested name is offered, Save answers the chosen path and Cancel
// answers nothing. Runs against its own Xvfb.
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "framework/gtk/downloads.h"

namespace vornhal::framework::gtk {
namespace {

// Waits for a visible file chooser among the toplevel windows. Each round first runs the pending
// GTK events, without which the dialog could not appear, and then sleeps 10 ms; after 200 rounds,
// about two seconds, the answer is null.
GtkDialog* open_chooser_dialog() {
  for (int i = 0; i < 200; ++i) {
    while (gtk_events_pending()) gtk_main_iteration();
    GList* toplevels = gtk_window_list_toplevels();
    GtkDialog* found = nullptr;
    for (GList* item = toplevels; item; item = item->next) {
      if (GTK_IS_FILE_CHOOSER_DIALOG(item->data) && gtk_widget_get_visible(GTK_WIDGET(item->data))) {
        found = GTK_DIALOG(item->data);
      }
    }
    // Frees the list only. The widgets in it belong to GTK, so found stays usable.
    g_list_free(toplevels);
    if (found) return found;
    g_usleep(10000);
  }
  return nullptr;
}

// Two fields, because a cancel (answered, no path) must differ from a callback that never ran.
struct Outcome {
  bool answered = false;
  std::optional<std::string> path;
};

Outcome answer_dialog(const std::string& suggested, GtkResponseType response, const std::filesystem::path& folder,
                      std::string* offered_name) {
  Outcome outcome;
  ask_with_save_dialog(nullptr, suggested, [&](std::optional<std::string> path) {
    outcome.answered = true;
    outcome.path = std::move(path);
  });
  GtkDialog* dialog = open_chooser_dialog();
  if (!dialog) {
    ADD_FAILURE() << "no save dialog appeared";
    return outcome;
  }
  // Read before the response is sent, since the dialog may be gone afterwards. The string belongs
  // to the caller and may be null.
  gchar* name = gtk_file_chooser_get_current_name(GTK_FILE_CHOOSER(dialog));
  *offered_name = name ? name : "";
  g_free(name);
  gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(dialog), folder.c_str());
  gtk_dialog_response(dialog, response);
  // The answer may need further turns of the event loop, so they are run here for up to 200 rounds
  // of 5 ms, about one second.
  for (int i = 0; i < 200 && !outcome.answered; ++i) {
    while (gtk_events_pending()) gtk_main_iteration();
    g_usleep(5000);
  }
  return outcome;
}

TEST(SaveDialog, OffersTheNameAndAnswersTheChoiceOrNothing) {
  ::setenv("GTK_USE_PORTAL", "0", 1);
  // The portal is switched off before GTK starts, so that the chooser is a widget of this process;
  // open_chooser_dialog could not find one shown by another process.
  ASSERT_TRUE(gtk_init_check(nullptr, nullptr));
  const auto folder = std::filesystem::temp_directory_path() / ("vornhal-save-dialog-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);

  std::string offered;
  const Outcome saved = answer_dialog("Quotation Q-17.pdf", GTK_RESPONSE_ACCEPT, folder, &offered);
  EXPECT_EQ(offered, "Quotation Q-17.pdf");
  ASSERT_TRUE(saved.answered);
  ASSERT_TRUE(saved.path.has_value());
  // The temporary folder may be reached through a symbolic link, hence the canonical form.
  EXPECT_EQ(std::filesystem::path(*saved.path), std::filesystem::canonical(folder) / "Quotation Q-17.pdf");

  const Outcome cancelled = answer_dialog("backup.tar.gz", GTK_RESPONSE_CANCEL, folder, &offered);
  EXPECT_TRUE(cancelled.answered);
  EXPECT_FALSE(cancelled.path.has_value());
  EXPECT_TRUE(std::filesystem::is_empty(folder));  // the dialog itself writes nothing
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace vornhal::framework::gtk
