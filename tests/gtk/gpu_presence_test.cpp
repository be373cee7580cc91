/*
 * Checks GPU detection against a temporary directory filled with ordinary files, so the result
 * does not depend on the hardware of the machine. Each test gets a fresh directory, which is
 * removed afterwards.
 */
#include "framework/gtk/gpu_presence.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using vornhal::framework::gtk::has_gpu_render_node;

class GpuPresence : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X characters, so this must be a writable array, and
    // it holds the real path afterwards.
    char pattern[] = "/tmp/vornhal-dri-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }

  void add_device(const std::string& name, fs::perms mode = fs::perms::owner_read | fs::perms::owner_write) {
    std::ofstream(dir_ / name).put('\0');
    fs::permissions(dir_ / name, mode);
  }

  fs::path dir_;
};

TEST_F(GpuPresence, OnlyAnOpenableRenderNodeCounts) {
  EXPECT_FALSE(has_gpu_render_node(dir_ / "missing"));
  EXPECT_FALSE(has_gpu_render_node(dir_));

  // A display controller alone (a "card" node) renders nothing.
  add_device("card0");
  EXPECT_FALSE(has_gpu_render_node(dir_));

  add_device("renderD128");
  EXPECT_TRUE(has_gpu_render_node(dir_));
}

}  // namespace
