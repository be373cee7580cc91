/*
 * Checks that plain_file_name reduces a suggested download name to one bare file name, with
 * "download" as the fallback when nothing usable remains.
 */
#include "framework/gtk/downloads.h"

#include <gtest/gtest.h>

namespace vornhal::framework::gtk {
namespace {

TEST(DownloadName, TheSuggestedNameBecomesAPlainFileName) {
  // Both kinds of slash separate folders, and control characters vanish without a replacement. The
  // literal with \x7f is split because the d and e after it would otherwise be read as more hex
  // digits.
  const std::pair<const char*, const char*> cases[] = {
      {"report.pdf", "report.pdf"},
      {"../../etc/passwd", "passwd"},
      {"..\\..\\Windows\\evil.exe", "evil.exe"},
      {"/tmp/absolute.txt", "absolute.txt"},
      {"  .hidden name.csv  ", "hidden name.csv"},
      {"line\nbreak\tand\x7f"
       "del.txt",
       "linebreakanddel.txt"},
      {"..", "download"},
      {"dir/", "download"},
      {"", "download"},
      {"Angebot für Kunde ₹.pdf", "Angebot für Kunde ₹.pdf"},
  };
  for (const auto& [suggested, expected] : cases) EXPECT_EQ(plain_file_name(suggested), expected) << suggested;
}

}  // namespace
}  // namespace vornhal::framework::gtk
