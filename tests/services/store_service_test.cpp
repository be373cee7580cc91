/*
 * Drives the store service through a test application's command calls: values must outlive the
 * application, and bad names, ids or file contents must come back as errors. Each test builds the
 * service over its own temporary folder, named with the process id, and removes that folder at the
 * end. A store is first loaded by path, which yields the `rid` that the later get, set and keys
 * calls need.
 */
#include "services/store/store_service.h"

#include <gtest/gtest.h>

#include "service_test_app.h"

namespace vornhal::services {
namespace {

// Filled with push_back because unique_ptr cannot be copied out of a braced initializer list.
std::vector<std::unique_ptr<framework::Service>> store_in(const std::filesystem::path& folder) {
  std::vector<std::unique_ptr<framework::Service>> list;
  list.push_back(std::make_unique<StoreService>(folder));
  return list;
}

TEST(StoreService, ValuesAreSavedAndSurviveARestart) {
  const auto folder = std::filesystem::temp_directory_path() / ("vornhal-store-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  {
    // The inner scope destroys this application before the second one opens the same folder.
    testing::ServiceTestApp app(store_in(folder));
    auto rid = app.call("plugin:store|load", {{"path", "notificationSettings.json"}}).payload;
    ASSERT_TRUE(rid.is_number()) << rid;
    // The answer pairs the value with whether the key exists, so a missing key gives null and
    // false.
    EXPECT_EQ(app.call("plugin:store|get", {{"rid", rid}, {"key", "notification_permission_asked"}}).payload,
              nlohmann::json({nullptr, false}));
    ASSERT_TRUE(
        app.call("plugin:store|set", {{"rid", rid}, {"key", "notification_permission_asked"}, {"value", true}}).ok);
    EXPECT_EQ(app.call("plugin:store|load", {{"path", "notificationSettings.json"}}).payload, rid);
    EXPECT_EQ(app.call("plugin:store|get_store", {{"path", "notificationSettings.json"}}).payload, rid);
    EXPECT_EQ(app.call("plugin:store|keys", {{"rid", rid}}).payload, nlohmann::json({"notification_permission_asked"}));
  }
  testing::ServiceTestApp restarted(store_in(folder));
  auto rid = restarted.call("plugin:store|load", {{"path", "notificationSettings.json"}}).payload;
  EXPECT_EQ(restarted.call("plugin:store|get", {{"rid", rid}, {"key", "notification_permission_asked"}}).payload,
            nlohmann::json({true, true}));
  std::filesystem::remove_all(folder);
}

TEST(StoreService, StoreNamesStayInsideTheFolderAndBadInputIsAnError) {
  const auto folder = std::filesystem::temp_directory_path() / ("vornhal-store-bad-" + std::to_string(::getpid()));
  testing::ServiceTestApp app(store_in(folder));
  // The third path enters `a` but climbs two levels, ending outside the folder.
  for (const char* path : {"../outside.json", "/etc/passwd", "a/../../b.json", ""}) {
    EXPECT_FALSE(app.call("plugin:store|load", {{"path", path}}).ok) << path;
  }
  EXPECT_FALSE(app.call("plugin:store|get", {{"rid", 42}, {"key", "k"}}).ok);
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "broken.json") << "{not json";
  auto broken = app.call("plugin:store|load", {{"path", "broken.json"}});
  EXPECT_FALSE(broken.ok);
  EXPECT_EQ(testing::read_file(folder / "broken.json"), "{not json");  // nothing overwritten
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace vornhal::services
