/*
 * Checks which content type is chosen for an asset from its path and its data, by running one
 * table of cases through content_type_for.
 */
#include <gtest/gtest.h>

#include "framework/assets/content_type.h"

namespace vf = vornhal::framework;

TEST(ContentType, LeadingBytesWinOverTheExtensionExceptForSvg) {
  struct Case {
    const char* path;
    std::string data;
    const char* type;
  };
  // The WEBP row needs its explicit length of 12: built from the literal alone, the string would
  // stop at the first zero byte and hold just RIFF. Unknown or absent extensions fall back to
  // text/html when the data gives no hint.
  const Case cases[] = {
      {"/a.js", "export{}", "text/javascript"},
      {"/a.mjs", "export{}", "text/javascript"},
      {"/a.txt", "<!DOCTYPE html><p>", "text/html"},
      {"/a.json", "  <html lang=en>", "text/html"},
      {"/a.js", "<header>", "text/javascript"},  // not an HTML opener
      {"/x.bin", std::string("\x89PNG\r\n\x1a\n", 8), "image/png"},
      {"/x.json", std::string("GIF89a", 6), "image/gif"},
      {"/x", std::string("\xFF\xD8\xFF\xE0", 4), "image/jpeg"},
      {"/x", "%PDF-1.7", "application/pdf"},
      {"/x", std::string("RIFF\0\0\0\0WEBP", 12), "image/webp"},
      {"/x", std::string("PK\x03\x04", 4), "application/zip"},
      {"/logo.svg", "<html>", "image/svg+xml"},
      {"/a.CSS", "a{}", "text/css"},
      {"/a.less", "a{}", "text/css"},
      {"/a.csv", "a,b", "text/csv"},
      {"/a.jsonld", "{}", "application/ld+json"},
      {"/a.rtf", "{\\rtf1", "application/rtf"},
      {"/a.mp4", "....", "video/mp4"},
      {"/manifest.webmanifest", "{}", "text/html"},
      {"/noextension", "plain", "text/html"},
      {"/a.txt", "plain", "text/plain"},
  };
  // The path is printed on a mismatch to point at the row.
  for (const auto& c : cases) EXPECT_EQ(vf::content_type_for(c.path, c.data), c.type) << c.path;
}
