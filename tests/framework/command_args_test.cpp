/*
 * Checks how command arguments are read as typed values and how failed reads are worded. Each
 * failing read runs in a lambda passed to error_of, which turns the thrown CommandError into text
 * for comparison, so a read that wrongly succeeds shows up as a text mismatch.
 */
#include <gtest/gtest.h>

#include "framework/dispatch/command_args.h"

namespace vf = vornhal::framework;

namespace {
std::string error_of(const std::function<void()>& f) {
  try {
    f();
  } catch (const vf::CommandError& e) {
    return e.what();
  }
  // Reached only when f returns normally; exceptions of other types pass through to the caller.
  return "<no error>";
}
}  // namespace

TEST(CommandArgs, ReadsTypedValuesAndNamesKeyAndCommandInErrors) {
  const nlohmann::json args = {{"factor", 1.5}, {"url", "https://x"}, {"count", 3}, {"flag", true}};
  vf::CommandArgs a("set_user_zoom", args);
  EXPECT_DOUBLE_EQ(a.number("factor"), 1.5);
  EXPECT_DOUBLE_EQ(a.number("count"), 3.0);
  EXPECT_EQ(a.integer("count"), 3);
  EXPECT_EQ(a.string("url"), "https://x");
  EXPECT_TRUE(a.boolean("flag"));
  EXPECT_EQ(a.optional_string("absent"), std::nullopt);

  EXPECT_EQ(error_of([&] { a.number("missing"); }),
            "invalid args `missing` for command `set_user_zoom`: command set_user_zoom missing required key missing");
  EXPECT_EQ(
      error_of([&] { a.string("factor"); }),
      "invalid args `factor` for command `set_user_zoom`: invalid type: floating point number, expected a string");
  EXPECT_EQ(error_of([&] { a.number("url"); }),
            "invalid args `url` for command `set_user_zoom`: invalid type: string, expected a number");
  // Only the prefix is compared: rfind with start position 0 can match nowhere but at index 0.
  EXPECT_EQ(error_of([&] { a.optional_string("factor"); }).rfind("invalid args `factor`", 0), 0u);
  EXPECT_EQ(error_of([&] { a.integer("factor"); }).rfind("invalid args `factor`", 0), 0u);

  // An array has no keys, so the lookup reports a missing key, not a type error.
  const nlohmann::json not_an_object = nlohmann::json::array();
  EXPECT_EQ(error_of([&] { vf::arg_string("fetch_update_manifest", not_an_object, "url"); }),
            "invalid args `url` for command `fetch_update_manifest`: command fetch_update_manifest missing required "
            "key url");
}
