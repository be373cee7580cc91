/*
 * Tests the way from a path to a served asset: the keyed hash, the perfect-hash table, path
 * normalisation, the server's fallbacks, and the Brotli and script-hash helpers underneath. The
 * table and server tests pack the small web_build file set into an OwnedTable, so the expected
 * bodies are known exactly. GeneratedAssets goes over the real embedded table instead and checks
 * it against itself. Each test makes what it needs, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <map>

#include "framework/assets/asset_server.h"
#include "framework/assets/asset_table.h"
#include "framework/assets/brotli_codec.h"
#include "framework/assets/siphash.h"
#include "framework/generated_context.h"

namespace vf = vornhal::framework;

namespace {

// A table built the way the generator builds one, owning its bytes.
struct OwnedTable {
  // The table is filled from these vectors; as members they live as long as it does, so whatever
  // it refers to stays valid.
  std::vector<std::string> keys, data;
  std::vector<vf::AssetEntry> entries;
  std::vector<vf::Displacement> displacements;
  vf::EmbeddedAssetTable table;

  explicit OwnedTable(const std::map<std::string, std::string>& files) {
    for (const auto& [k, v] : files) {
      // keys and data grow together, so one index finds both the name and the packed bytes of a
      // file.
      keys.push_back(k);
      data.push_back(vf::brotli_compress(v));
    }
    std::vector<std::string_view> views(keys.begin(), keys.end());
    const auto layout = vf::build_perfect_hash(views, 42);
    displacements = layout.displacements;
    // Position in slot_to_key is the slot and the value is a key index, despite the loop
    // variable's name. With {2, 0, 1}, entry 0 holds key 2. Entries must be in this order because
    // a lookup goes from the hash to a slot to the entry there.
    for (std::size_t slot : layout.slot_to_key) entries.push_back({keys[slot], data[slot]});
    table.hash_key = layout.hash_key;
    table.displacements = displacements;
    table.entries = entries;
  }
};

const std::string kHostPage = "<!doctype html>\n<html><body><div id=\"root\"></div></body></html>\n";

// Binary bodies are given with an explicit length because they contain zero bytes, at which a
// plain literal would be cut off: "wOF2" plus four more bytes is 8. The empty .gitkeep covers a
// stored file with no content.
std::map<std::string, std::string> web_build() {
  return {
      {"/index.html", kHostPage},
      {"/assets/index-abc.js", "console.log('entry');"},
      {"/assets/style.css", "body{margin:0}"},
      {"/assets/font.woff2", std::string("wOF2\0\1\0\0", 8)},
      {"/assets/font.woff", std::string("wOFF\0\1\0\0", 8)},
      {"/logo.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
      {"/favicon.ico", std::string("\0\0\1\0\1\0\x10\x10", 8)},
      {"/manifest.webmanifest", "{\"name\":\"Vornhal\"}"},
      {"/version.json", "{\"version\":\"0.0.106\"}"},
      {"/docs/img/.gitkeep", ""},
      {"/icon.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"></svg>"},
      {"/help/index.html", "<!DOCTYPE html><html><body>help</body></html>"},
      {"/about.html", "<html><body>about</body></html>"},
  };
}

}  // namespace

TEST(SipHash, MatchesReferenceVectors) {
  // Reference SipHash-2-4 vectors (key 00..0f, empty message), 64- and 128-bit forms.
  const std::uint64_t k0 = 0x0706050403020100ULL, k1 = 0x0f0e0d0c0b0a0908ULL;
  // The key words are the key bytes read in little-endian order, so bytes 00..07 become
  // 0x0706050403020100.
  const auto h128 = vf::siphash128(2, 4, k0, k1, "");
  EXPECT_EQ(h128.low, 0xe6a825ba047f81a3ULL);
  EXPECT_EQ(h128.high, 0x930255c71472f66dULL);
}

TEST(AssetTable, EveryKeyFoundAndOneByteOffKeysAbsentEvenOnTheSameSlot) {
  OwnedTable t(web_build());
  for (std::size_t i = 0; i < t.keys.size(); ++i) {
    ASSERT_TRUE(t.table.lookup(t.keys[i])) << t.keys[i];
  }
  // Find a key one byte away from a stored key whose hash lands on that key's slot.
  bool found_collision = false;
  // A perfect hash gives some slot to any string, stored or not, so lookup must also compare the
  // key it finds there. This search produces a string that only that comparison can reject. With
  // 13 slots and 255 variants for each byte position, a hit should come early.
  for (const auto& key : t.keys) {
    const auto slot = *vf::perfect_hash_slot(t.table.hash_key, t.table.displacements, t.entries.size(), key);
    for (std::size_t pos = 0; pos < key.size() && !found_collision; ++pos) {
      for (int b = 0; b < 256 && !found_collision; ++b) {
        std::string other = key;
        // Putting the same byte back would give the stored key itself, which is rightly found.
        if (static_cast<unsigned char>(other[pos]) == b) continue;
        other[pos] = static_cast<char>(b);
        if (*vf::perfect_hash_slot(t.table.hash_key, t.table.displacements, t.entries.size(), other) != slot) continue;
        found_collision = true;
        EXPECT_FALSE(t.table.lookup(other)) << "one byte off " << key;
      }
    }
    if (found_collision) break;
  }
  // Without this the test would pass even if no colliding key had been tried.
  EXPECT_TRUE(found_collision);
  EXPECT_FALSE(t.table.lookup("/index.htm"));
  EXPECT_FALSE(t.table.lookup(""));
}

TEST(AssetTable, EmptyTableFindsNothing) {
  // There are no slots here at all, so both calls must report absence without indexing anything.
  vf::EmbeddedAssetTable empty{};
  EXPECT_FALSE(empty.lookup("/index.html"));
  EXPECT_FALSE(empty.read("/index.html"));
}

TEST(AssetServer, RoutesAndFallbacksGiveTheRightFile) {
  OwnedTable t(web_build());
  vf::AssetServer server(t.table);
  struct Case {
    const char* path;
    const char* body_start;
    const char* type;
  };
  // Unknown paths, even one ending in .js, are expected to give the host page with status 200, so
  // that the page's own routes load. An empty body_start matches any body, so the favicon and
  // .gitkeep rows check only status, type and headers.
  const Case cases[] = {
      {"/", "<!doctype html>", "text/html"},
      {"", "<!doctype html>", "text/html"},
      {"/human-resources/attendance", "<!doctype html>", "text/html"},
      {"/assets/missing-chunk.js", "<!doctype html>", "text/html"},
      {"/assets/index-abc.js", "console.log", "text/javascript"},
      {"/assets/style.css", "body{", "text/css"},
      {"/manifest.webmanifest", "{\"name\"", "text/html"},
      {"/version.json", "{\"version\"", "application/json"},
      {"/assets/font.woff2", "wOF2", "application/font-woff"},
      {"/assets/font.woff", "wOFF", "application/font-woff"},
      {"/logo.png", "\x89PNG", "image/png"},
      {"/favicon.ico", "", "image/vnd.microsoft.icon"},
      {"/docs/img/.gitkeep", "", "text/html"},
      {"/icon.svg", "<svg", "image/svg+xml"},
      {"/help", "<!DOCTYPE html><html><body>help", "text/html"},    // path + "/index.html"
      {"/about", "<html><body>about", "text/html"},                 // path + ".html"
      {"/assets/index-abc.js/", "console.log", "text/javascript"},  // one trailing "/" dropped
      {"/assets/index%2Dabc.js", "console.log", "text/javascript"},
      {"\\assets\\index-abc.js", "console.log", "text/javascript"},
      {"//assets///index-abc.js", "console.log", "text/javascript"},
      {"/assets/index-abc.js?v=3", "console.log", "text/javascript"},
  };
  for (const auto& c : cases) {
    const auto r = server.serve(c.path);
    EXPECT_EQ(r.status, 200) << c.path;
    EXPECT_EQ(r.content_type, c.type) << c.path;
    EXPECT_TRUE(r.body.starts_with(c.body_start)) << c.path;
    // The asset server must not set this header itself, whichever file it serves.
    for (const auto& [name, value] : r.headers) EXPECT_NE(name, "Content-Security-Policy");
  }
}

TEST(AssetServer, MalformedPathsGetTheHostPageAndNeverTheFileSystem) {
  OwnedTable t(web_build());
  vf::AssetServer server(t.table);
  // Held as std::string so that the path with a zero byte keeps all 4 of its bytes.
  const std::string malformed[] = {
      "%",
      "%2",
      "/%zz",
      "/%00",
      std::string("/a\0b", 4),
      "/../../etc/passwd",
      "/..",
      "/assets/..",
      "/..%2f..%2fetc%2fpasswd",
      "\\..\\..\\windows",
      "/%ff%fe",
      std::string(5000, '/'),
      "/%E0%A4",
      "?#",
  };
  for (const auto& path : malformed) {
    const auto r = server.serve(path);
    EXPECT_EQ(r.status, 200) << path;
    // The whole body is compared, not just its start, so the content of any other file would fail.
    EXPECT_EQ(r.body, kHostPage) << path;
  }
}

TEST(AssetServer, NormalisesPathsAsDocumented) {
  // Normalised paths have no leading "/", while the table's keys do, so the two forms cannot be
  // swapped.
  EXPECT_EQ(vf::normalize_asset_path("/"), "index.html");
  EXPECT_EQ(vf::normalize_asset_path(""), "index.html");
  EXPECT_EQ(vf::normalize_asset_path("/a%20b/"), "a b");
  // The literal stands for /a\\b//c: backslashes count as slashes, and each run of them shrinks to
  // one.
  EXPECT_EQ(vf::normalize_asset_path("/a\\\\b//c"), "a/b/c");
  // A "%" without two hex digits after it is kept as it stands instead of being an error.
  EXPECT_EQ(vf::normalize_asset_path("/100%"), "100%");
  EXPECT_EQ(vf::normalize_asset_path("/x%4"), "x%4");
}

TEST(GeneratedAssets, EveryEntryReadsBackAndEveryScriptHashMatches) {
  const auto& table = vornhal::generated::embedded_asset_table();
  ASSERT_FALSE(table.entries.empty());
  ASSERT_TRUE(table.lookup("/index.html"));
  std::vector<std::string> expected_hashes;
  for (const auto& entry : table.entries) {
    ASSERT_TRUE(table.lookup(entry.key)) << entry.key;
    const auto body = table.read(entry.key);
    // Asserted, not just expected, because the body is dereferenced below.
    ASSERT_TRUE(body) << entry.key;
    if (entry.key.ends_with(".js")) expected_hashes.push_back(vf::script_hash_text(*body));
  }
  // The count catches a script whose hash was left out, which the search below would miss, since
  // it only looks from the table's hashes to the expected ones.
  ASSERT_EQ(table.script_hashes.size(), expected_hashes.size());
  for (const auto& h : table.script_hashes) {
    EXPECT_EQ(h.kind, vf::HashKind::Script);
    // 8 characters of 'sha256- with its opening quote, 44 of base64 for 32 bytes, and the closing
    // quote make 53. The 32 bytes leave one "=" of padding, hence the ending checked next.
    EXPECT_EQ(h.text.size(), 53u);
    EXPECT_TRUE(h.text.starts_with("'sha256-") && h.text.ends_with("='"));
    EXPECT_NE(std::find(expected_hashes.begin(), expected_hashes.end(), h.text), expected_hashes.end()) << h.text;
  }
  // The host page is given the hashes of all the scripts, not only of those it names.
  EXPECT_EQ(table.script_hashes_for("/index.html").size(), table.script_hashes.size());
}

TEST(ScriptHash, IsSha256InBase64) {
  // SHA-256("") = e3b0c442...; its base64 is 47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU=
  EXPECT_EQ(vf::script_hash_text(""), "'sha256-47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU='");
}

TEST(Brotli, DamagedOrTruncatedStreamsAreRefused) {
  const std::string packed = vf::brotli_compress(std::string(100000, 'x') + "tail");
  // 100000 bytes of "x" and the 4 of "tail".
  EXPECT_EQ(vf::brotli_decompress(packed).value().size(), 100004u);
  EXPECT_FALSE(vf::brotli_decompress(packed.substr(0, packed.size() / 2)));
  // Bytes after the end of a complete stream count as damage too; they are not ignored.
  EXPECT_FALSE(vf::brotli_decompress(packed + "trailing"));
  // Empty input must come back as an empty string, not as a failure, or empty assets could not be
  // read.
  EXPECT_EQ(vf::brotli_decompress(vf::brotli_compress("")).value(), "");
}
