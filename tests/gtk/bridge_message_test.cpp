/*
 * Checks the text side of the bridge without a window or a main loop. Messages from the page are
 * parsed into id, command and arguments, page addresses are reduced to origins, and replies and
 * events become script text. The tests call plain functions and share no state, so they can run in
 * any order.
 */
#include "framework/gtk/bridge_message.h"

#include <gtest/gtest.h>

#include "framework/gtk/bridge_script_text.h"

namespace vornhal::framework::gtk {
namespace {

TEST(BridgeMessage, ParsesIdCommandAndArgs) {
  auto message = parse_bridge_message(R"({"id":7,"cmd":"set_user_zoom","args":{"factor":1.2}})");
  ASSERT_TRUE(message);
  EXPECT_EQ(message->id, 7);
  EXPECT_EQ(message->command, "set_user_zoom");
  EXPECT_EQ(message->args, nlohmann::json({{"factor", 1.2}}));
}

TEST(BridgeMessage, MissingArgsIsEmptyObjectAndUnanswerableMessagesAreDropped) {
  auto message = parse_bridge_message(R"({"id":1,"cmd":"get_platform_key"})");
  ASSERT_TRUE(message);
  EXPECT_TRUE(message->args.is_object() && message->args.empty());
  // These fail in different ways: text that is not JSON, JSON that is not an object, no id, an id
  // that is a string, and a fractional id with no command.
  for (const char* bad : {"", "not json", "[1,2]", R"({"cmd":"x"})", R"({"id":"1","cmd":"x"})", R"({"id":1.5})"}) {
    EXPECT_FALSE(parse_bridge_message(bad)) << bad;
  }
}

TEST(BridgeMessage, OriginOfPageAddress) {
  // Scheme and host come out in lower case, user info and the default port 443 are dropped while
  // 8787 stays, and a blob address takes the origin of the address inside it.
  const std::pair<const char*, const char*> cases[] = {
      {"vornhal://localhost/index.html", "vornhal://localhost"},
      {"vornhal://localhost", "vornhal://localhost"},
      {"VORNHAL://LocalHost/x?y#z", "vornhal://localhost"},
      {"https://example.com:443/a", "https://example.com"},
      {"http://127.0.0.1:8787/app", "http://127.0.0.1:8787"},
      {"https://user:pw@evil.test/", "https://evil.test"},
      {"blob:vornhal://localhost/1234", "vornhal://localhost"},
      {"about:blank", "null"},
      {"data:text/html,hi", "null"},
      {"file:///etc/passwd", "null"},
      {"", "null"},
  };
  for (const auto& [uri, origin] : cases) EXPECT_EQ(origin_of_uri(uri), origin) << uri;
}

TEST(BridgeScriptText, RepliesAndEventsAreValidScriptForHostileText) {
  // A payload cannot break out of the call it is embedded in.
  std::string script = reply_script(3, false, "\");alert(1);//\u2028</script>");
  EXPECT_NE(script.find(R"(onReply(3,false,"\");alert(1);//)"), std::string::npos);
  EXPECT_NE(event_script("a\"b", {{"k", 1}}).find(R"(onEvent("a\"b",{"k":1}))"), std::string::npos);
  // Invalid UTF-8 is replaced rather than throwing.
  EXPECT_NO_THROW(reply_script(1, true, std::string("\xff\xfe", 2)));
}

}  // namespace
}  // namespace vornhal::framework::gtk
