// The system clipboard through GTK.
#pragma once

#include "framework/backend.h"

namespace vornhal::framework::gtk {

// Stateless: each call looks up GTK's shared clipboard. read_text returns before the text arrives,
// and write_html throws std::runtime_error on failure.
class GtkSystemClipboard final : public Clipboard {
 public:
  void write_text(const std::string& text) override;
  void read_text(std::function<void(std::string)> done) override;
  void write_html(const std::string& html, const std::string& alt_text) override;
  void clear() override;
};

}  // namespace vornhal::framework::gtk
