/*
 * Drives the file commands through the app's dispatcher and then reads the disk directly to see
 * what really happened. Each test gets its own app and temporary folder, and paths are accepted or
 * refused relative to that folder. Data travels as text, byte lists, base64 or an indexed object;
 * a backup goes in chunks through a handle that open returns and write takes back.
 */
#include "services/fs/fs_service.h"

#include <gtest/gtest.h>

#include "service_test_app.h"

namespace vornhal::services {
namespace {

using testing::read_file;

class FsServiceTest : public ::testing::Test {
 protected:
  static std::vector<std::unique_ptr<framework::Service>> services() {
    std::vector<std::unique_ptr<framework::Service>> list;
    list.push_back(std::make_unique<FsService>());
    return list;
  }
  testing::ServiceTestApp app_{services()};
  // Declared after app_ because it is initialised from it; swapping the two would read the folder
  // of an app not yet built.
  const std::filesystem::path temp_ = app_.temp();
};

TEST_F(FsServiceTest, TextFilesDirectlyInTheTemporaryFolderOnly) {
  const auto mail = temp_ / "message.eml";
  auto ok = app_.call("plugin:fs|write_text_file", {{"path", mail.string()}, {"data", "Subject: hi\r\n"}});
  ASSERT_TRUE(ok.ok) << ok.payload;
  EXPECT_EQ(read_file(mail), "Subject: hi\r\n");
  std::filesystem::create_directories(temp_ / "sub");
  // Both parent folders exist, so a refusal here comes from the path rule and not from a missing
  // directory.
  for (const auto& refused : {temp_ / "sub" / "message.eml", temp_ / ".." / "escaped.eml"}) {
    auto reply = app_.call("plugin:fs|write_text_file", {{"path", refused.string()}, {"data", "x"}});
    EXPECT_FALSE(reply.ok) << refused;
    EXPECT_FALSE(std::filesystem::exists(refused)) << refused;
  }
  EXPECT_FALSE(app_.call("plugin:fs|write_text_file", {{"path", "relative.eml"}, {"data", "x"}}).ok);
}

TEST_F(FsServiceTest, BinaryFilesAsByteListsOrBase64AndBack) {
  std::filesystem::create_directories(temp_ / "preview");
  const auto file = temp_ / "preview" / "preview-1.pdf";  // admitted by the "**" grant scope
  ASSERT_TRUE(app_.call("plugin:fs|write_file", {{"path", file.string()}, {"data", {37, 80, 68, 70, 0, 255}}}).ok);
  // The explicit length keeps the zero byte and what follows; without it the literal would end
  // after four characters.
  EXPECT_EQ(read_file(file), std::string("%PDF\0\xff", 6));
  // Base64 for the four bytes %PDF. The file held six, so this also shows that a write replaces
  // the old content in full.
  ASSERT_TRUE(app_.call("plugin:fs|write_file", {{"path", file.string()}, {"data", "JVBERg=="}}).ok);
  EXPECT_EQ(read_file(file), "%PDF");
  EXPECT_EQ(app_.call("plugin:fs|read_file", {{"path", file.string()}}).payload, nlohmann::json({37, 80, 68, 70}));
  // A Uint8Array as the page's JSON.stringify writes it, with more than ten bytes
  // so that key order ("10" before "2") differs from index order.
  nlohmann::json typed = nlohmann::json::object();
  const std::string twelve = "%PDF-1.7 abc";
  for (std::size_t i = 0; i < twelve.size(); ++i) typed[std::to_string(i)] = static_cast<unsigned char>(twelve[i]);
  ASSERT_TRUE(app_.call("plugin:fs|write_file", {{"path", file.string()}, {"data", typed}}).ok);
  EXPECT_EQ(read_file(file), twelve);
  // Puts known content back, so the check after the loop can tell that no refused write truncated
  // the file.
  ASSERT_TRUE(app_.call("plugin:fs|write_file", {{"path", file.string()}, {"data", "JVBERg=="}}).ok);
  // Out of byte range (256, -1), not base64, a key that is no index, a gap (0 and 2 without 1),
  // and an empty object.
  for (const nlohmann::json& bad :
       {nlohmann::json({1, 256}), nlohmann::json({-1}), nlohmann::json("not base64!"), nlohmann::json({{"a", 1}}),
        nlohmann::json({{"0", 1}, {"2", 2}}), nlohmann::json::object()}) {
    auto reply = app_.call("plugin:fs|write_file", {{"path", file.string()}, {"data", bad}});
    EXPECT_FALSE(reply.ok) << bad;
  }
  EXPECT_EQ(read_file(file), "%PDF");  // a refused write loses nothing
}

TEST_F(FsServiceTest, BackupStreamsChunksThroughAnOpenHandle) {
  const auto archive = temp_ / "picked" / "firm-backup.tar.gz";
  std::filesystem::create_directories(archive.parent_path());
  {
    // Longer than the five bytes written below, so leftovers would show without truncation. The
    // inner scope closes and flushes the stream before the command runs.
    std::ofstream old(archive);
    old << "an older, longer archive";
  }
  auto opened = app_.call("plugin:fs|open", {{"path", archive.string()},
                                             {"options", {{"write", true}, {"create", true}, {"truncate", true}}}});
  ASSERT_TRUE(opened.ok) << opened.payload;
  const auto rid = opened.payload;
  // The answer is the number of decoded bytes: 3 for the list, then 2 for BAU=, which holds 4 and
  // 5.
  EXPECT_EQ(app_.call("plugin:fs|write", {{"rid", rid}, {"data", {1, 2, 3}}}).payload, 3);
  EXPECT_EQ(app_.call("plugin:fs|write", {{"rid", rid}, {"data", "BAU="}}).payload, 2);
  // Closing is not granted; every chunk is already on disk.
  EXPECT_EQ(app_.call("plugin:resources|close", {{"rid", rid}}).payload,
            "Command plugin:resources|close not allowed by ACL");
  EXPECT_EQ(read_file(archive), std::string("\1\2\3\4\5"));
  EXPECT_FALSE(app_.call("plugin:fs|write", {{"rid", 9999}, {"data", {1}}}).ok);
}

TEST_F(FsServiceTest, FoldersExistenceRemoveAndRenameInTheTemporaryFolder) {
  const auto folder = temp_ / "made";
  EXPECT_TRUE(app_.call("plugin:fs|mkdir", {{"path", folder.string()}}).ok);
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_EQ(app_.call("plugin:fs|exists", {{"path", folder.string()}}).payload, true);
  const auto a = temp_ / "a.txt", b = temp_ / "b.txt";
  std::ofstream(a) << "a";
  EXPECT_TRUE(app_.call("plugin:fs|rename", {{"oldPath", a.string()}, {"newPath", b.string()}}).ok);
  EXPECT_EQ(read_file(b), "a");
  EXPECT_TRUE(app_.call("plugin:fs|remove", {{"path", b.string()}}).ok);
  EXPECT_EQ(app_.call("plugin:fs|exists", {{"path", b.string()}}).payload, false);
  // Removing a path that is already gone is an error, not a silent success.
  EXPECT_FALSE(app_.call("plugin:fs|remove", {{"path", b.string()}}).ok);
  // Outside the temporary folder nothing is touched.
  EXPECT_FALSE(app_.call("plugin:fs|remove", {{"path", "/etc/hostname"}}).ok);
  EXPECT_FALSE(app_.call("plugin:fs|rename", {{"oldPath", (temp_ / "x").string()}, {"newPath", "/tmp/x"}}).ok);
}

}  // namespace
}  // namespace vornhal::services
