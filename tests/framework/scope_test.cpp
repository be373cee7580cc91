/*
 * Checks pattern matching and the allow and deny decisions for paths and URLs. The path tests use
 * a real folder tree with symlinks, which ScopeFixture builds anew for each test, because a
 * verdict depends on what a path resolves to on disk. ResolvedScopes combines a list of narrower
 * scopes, a global scope and an environment that gives $TEMP and $PICKED their meaning. It is
 * built from pointers, so those objects must outlive it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "framework/security/scope.h"

namespace vf = vornhal::framework;
namespace fs = std::filesystem;

TEST(GlobMatch, StarStaysInOneLevelAndDoubleStarCrossesLevels) {
  struct Case {
    const char* pattern;
    const char* text;
    bool path_mode;
    bool expected;
  };
  const Case cases[] = {
      {"/tmp/*", "/tmp/a.eml", true, true},
      {"/tmp/*", "/tmp/sub/a.eml", true, false},
      {"/tmp/*", "/tmp", true, false},
      {"/tmp", "/tmp", true, true},
      {"/tmp/**", "/tmp/sub/deeper/a", true, true},
      {"/tmp/**", "/tmpx/a", true, false},
      {"**", "/any/where/at/all", true, true},
      {"**/x*", "/a/x/b/x1", true, true},
      {"/a/*/c", "/a/b/c", true, true},
      {"/a/*/c", "/a/b/b/c", true, false},
      {"/a/?", "/a/b", true, true},
      {"/a/?", "/a//", true, false},
      {"https://*", "https://example.com/a/b?c", false, true},
      {"https://*", "http://example.com", false, false},
      {"mailto:*", "mailto:a@b.c", false, true},
      {"main", "main", false, true},
      {"main", "main2", false, false},
      {"", "", true, true},
      {"*", "", true, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(vf::glob_match(c.pattern, c.text, c.path_mode), c.expected) << c.pattern << " vs " << c.text;
}

class ScopeFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("vornhal-scope-" + std::to_string(::getpid()));
    // Clears what an earlier run with the same process id may have left.
    fs::remove_all(root);
    temp = root / "temp";
    outside = root / "outside";
    fs::create_directories(temp / "sub");
    fs::create_directories(outside);
    std::ofstream(outside / "secret.txt") << "x";
    std::ofstream(temp / "file.txt") << "x";
    fs::create_symlink(outside / "secret.txt", temp / "link-to-secret");
    fs::create_directory_symlink(outside, temp / "link-to-outside");
    // Checked paths are resolved before matching, so the folder must be resolved too; if the
    // system's temporary folder were a symlink, $TEMP would match nothing.
    env.temp_dir = fs::canonical(temp);

    fs_global.allow = {{{"path", "$TEMP"}}, {{"path", "$TEMP/*"}}};
    narrowed.allow = {{{"path", "$TEMP/**"}}, {{"path", "$PICKED"}}, {{"path", "$PICKED/**"}}};
  }
  void TearDown() override { fs::remove_all(root); }

  vf::ResolvedScopes global_only() { return {{}, &fs_global, &env}; }
  vf::ResolvedScopes with_narrowed() { return {{&narrowed}, &fs_global, &env}; }

  fs::path root, temp, outside;
  vf::ScopeEnvironment env;
  vf::Scope fs_global, narrowed;
};

TEST_F(ScopeFixture, TempAndDirectChildrenPassButNotDeeperOrEscapes) {
  const auto s = global_only();
  EXPECT_TRUE(s.allows_path(temp));
  EXPECT_TRUE(s.allows_path(temp / "file.txt"));
  EXPECT_TRUE(s.allows_path(temp / "new.eml"));  // does not exist yet: its parent is canonicalised
  EXPECT_FALSE(s.allows_path(temp / "sub" / "new.eml"));
  EXPECT_FALSE(s.allows_path(temp / ".." / "outside" / "secret.txt"));
  // Resolves to outside/x next to the temp folder, although the text begins inside it.
  EXPECT_FALSE(s.allows_path(temp / "sub" / ".." / ".." / "outside" / "x"));
  EXPECT_FALSE(s.allows_path(temp / "link-to-secret"));           // symlink to a file outside
  EXPECT_FALSE(s.allows_path(temp / "link-to-outside" / "new"));  // symlinked folder
  EXPECT_FALSE(s.allows_path(temp / "missing-dir" / "x"));        // parent does not exist
  EXPECT_FALSE(s.allows_path(temp / ".."));
  EXPECT_FALSE(s.allows_path("relative/file.txt"));
  EXPECT_FALSE(s.allows_path(""));
}

TEST_F(ScopeFixture, NarrowedWildcardScopesAdmitTempTreeAndPickedPathsOnly) {
  const auto s = with_narrowed();
  EXPECT_TRUE(s.allows_path(temp / "sub" / "preview-1.pdf"));
  EXPECT_FALSE(s.allows_path(outside / "backup.tar.gz"));
  // The scopes point at env, so s sees the new pick without being rebuilt.
  ASSERT_TRUE(env.picked.add(outside / "backup.tar.gz"));  // chosen in a save dialog, not yet written
  EXPECT_TRUE(s.allows_path(outside / "backup.tar.gz"));
  EXPECT_FALSE(s.allows_path(outside / "secret.txt"));
  // A picked file admits its exact path, not names that merely begin with it.
  EXPECT_FALSE(s.allows_path(outside / "backup.tar.gz.bak"));
  ASSERT_TRUE(env.picked.add(outside));  // a picked folder admits what lies below it
  EXPECT_TRUE(s.allows_path(outside / "secret.txt"));
  EXPECT_FALSE(env.picked.add("relative"));
}

TEST_F(ScopeFixture, DenyEntriesWin) {
  vf::Scope deny_txt;
  deny_txt.deny = {{{"path", "$TEMP/*.txt"}}};
  vf::ResolvedScopes s{{&deny_txt}, &fs_global, &env};
  EXPECT_FALSE(s.allows_path(temp / "file.txt"));
  EXPECT_TRUE(s.allows_path(temp / "file.eml"));
}

TEST(UrlScope, OnlyTheFourSchemesOfTheOpenerPass) {
  vf::Scope opener;
  opener.allow = {{{"url", "mailto:*"}}, {{"url", "tel:*"}}, {{"url", "http://*"}}, {{"url", "https://*"}}};
  // URL patterns contain no variables, so no environment is needed.
  vf::ResolvedScopes s{{}, &opener, nullptr};
  EXPECT_TRUE(s.allows_url("https://vornhal.example/app/download"));
  EXPECT_TRUE(s.allows_url("HTTPS://vornhal.example/"));
  EXPECT_TRUE(s.allows_url("mailto:office@example.com"));
  EXPECT_TRUE(s.allows_url("tel:+911234"));
  EXPECT_FALSE(s.allows_url("file:///etc/passwd"));
  EXPECT_FALSE(s.allows_url("javascript:alert(1)"));
  EXPECT_FALSE(s.allows_url("https:evil"));
  // The star alone would accept this text; the space makes it invalid.
  EXPECT_FALSE(s.allows_url("https://a b"));
  EXPECT_FALSE(s.allows_url(""));
}
