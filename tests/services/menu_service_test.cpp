/*
 * Calls the menu commands as a page would and checks the menu tree the service keeps behind its
 * handles. The new command answers a pair of handle and id; later calls name an item by that
 * handle, with its kind beside it or left out, and the tests read the tree back through items and
 * get. Showing a menu or installing one as the menu bar answers an error, while the tree can still
 * be built, changed and queried.
 */
#include "services/menu/menu_service.h"

#include <gtest/gtest.h>

#include "service_test_app.h"

namespace vornhal::services {
namespace {

using nlohmann::json;

std::vector<std::unique_ptr<framework::Service>> menu_only() {
  std::vector<std::unique_ptr<framework::Service>> list;
  list.push_back(std::make_unique<MenuService>());
  return list;
}

class MenuServiceTest : public ::testing::Test {
 protected:
  // Uses EXPECT because ASSERT cannot be used in a function that returns a value; after a failure
  // the payload still goes back and the test carries on.
  json ok(const std::string& op, json args) {
    auto reply = app.call("plugin:menu|" + op, std::move(args));
    EXPECT_TRUE(reply.ok) << op << ": " << reply.payload;
    return reply.payload;
  }
  std::string error(const std::string& op, json args) {
    auto reply = app.call("plugin:menu|" + op, std::move(args));
    EXPECT_FALSE(reply.ok) << op << " answered " << reply.payload;
    return reply.payload.is_string() ? reply.payload.get<std::string>() : reply.payload.dump();
  }
  testing::ServiceTestApp app{menu_only()};
};

TEST_F(MenuServiceTest, AMenuIsBuiltAndQueriedFromTheModel) {
  const json menu = ok("new", {{"kind", "Menu"}, {"options", {{"id", "main-menu"}}}});
  ASSERT_TRUE(menu.is_array() && menu.size() == 2) << menu;
  EXPECT_EQ(menu[1], "main-menu");
  const json rid = menu[0];

  const json save = ok("new", {{"kind", "MenuItem"}, {"options", {{"id", "save"}, {"text", "Save"}}}});
  const json wrap = ok("new", {{"kind", "Check"}, {"options", {{"id", "wrap"}, {"text", "Wrap"}, {"checked", true}}}});
  // The items argument is a list of [handle, kind] pairs, here with one pair in it; the next call
  // passes a pair without the outer list.
  ok("append", {{"rid", rid}, {"kind", "Menu"}, {"items", json::array({json::array({save[0], "MenuItem"})})}});
  ok("prepend", {{"rid", rid}, {"kind", "Menu"}, {"items", json::array({wrap[0], "Check"})}});  // one bare reference
  // An inline submenu with an inline item, inserted between the two.
  ok("insert",
     {{"rid", rid},
      {"kind", "Menu"},
      {"position", 1},
      {"items", json::array({{{"id", "more"}, {"text", "More"}, {"items", json::array({{{"id", "deep"}}})}}})}});

  // Append gives [save], prepend [wrap, save], and the insert at position 1 [wrap, more, save].
  // Each entry reads back as [handle, id, kind].
  const json items = ok("items", {{"rid", rid}, {"kind", "Menu"}});
  ASSERT_EQ(items.size(), 3u) << items;
  EXPECT_EQ(items[0], json::array({wrap[0], "wrap", "Check"}));
  EXPECT_EQ(items[1][1], "more");
  // No kind was given for the inline entry; having items of its own made it a Submenu.
  EXPECT_EQ(items[1][2], "Submenu");
  EXPECT_EQ(items[2], json::array({save[0], "save", "MenuItem"}));

  EXPECT_EQ(ok("get", {{"rid", rid}, {"kind", "Menu"}, {"id", "deep"}})[1], "deep");  // found inside the submenu
  // An unknown id is a successful call with a null answer, not an error.
  EXPECT_EQ(ok("get", {{"rid", rid}, {"kind", "Menu"}, {"id", "nothing"}}), nullptr);

  EXPECT_EQ(ok("text", {{"rid", save[0]}, {"kind", "MenuItem"}}), "Save");
  ok("set_text", {{"rid", save[0]}, {"kind", "MenuItem"}, {"text", "Save as"}});
  EXPECT_EQ(ok("text", {{"rid", save[0]}, {"kind", "MenuItem"}}), "Save as");
  EXPECT_EQ(ok("is_enabled", {{"rid", save[0]}, {"kind", "MenuItem"}}), true);
  ok("set_enabled", {{"rid", save[0]}, {"kind", "MenuItem"}, {"enabled", false}});
  EXPECT_EQ(ok("is_enabled", {{"rid", save[0]}, {"kind", "MenuItem"}}), false);
  EXPECT_EQ(ok("is_checked", {{"rid", wrap[0]}, {"kind", "Check"}}), true);
  ok("set_checked", {{"rid", wrap[0]}, {"kind", "Check"}, {"checked", false}});
  EXPECT_EQ(ok("is_checked", {{"rid", wrap[0]}, {"kind", "Check"}}), false);
  ok("set_accelerator", {{"rid", save[0]}, {"kind", "MenuItem"}, {"accelerator", "CmdOrCtrl+S"}});
  ok("set_icon", {{"rid", save[0]}, {"kind", "MenuItem"}, {"icon", nullptr}});

  // Answers the entry it took out; a position past the end answers null and removes nothing.
  EXPECT_EQ(ok("remove_at", {{"rid", rid}, {"kind", "Menu"}, {"position", 1}})[1], "more");
  EXPECT_EQ(ok("remove_at", {{"rid", rid}, {"kind", "Menu"}, {"position", 9}}), nullptr);
  ok("remove", {{"rid", rid}, {"kind", "Menu"}, {"item", json::array({save[0], "MenuItem"})}});
  EXPECT_EQ(ok("items", {{"rid", rid}, {"kind", "Menu"}}), json::array({json::array({wrap[0], "wrap", "Check"})}));

  const json fallback = ok("create_default", json::object());
  EXPECT_EQ(ok("items", {{"rid", fallback[0]}, {"kind", "Menu"}}), json::array());
}

TEST_F(MenuServiceTest, ShowingAMenuIsAClearErrorAndMacOnlyMenusAreHarmless) {
  const json rid = ok("new", {{"kind", "Menu"}})[0];
  EXPECT_EQ(error("popup", {{"rid", rid}, {"kind", "Menu"}}), kMenuPopupUnsupported);
  EXPECT_EQ(error("set_as_app_menu", {{"rid", rid}, {"kind", "Menu"}}), kMenuBarUnsupported);
  EXPECT_EQ(error("set_as_window_menu", {{"rid", rid}, {"kind", "Menu"}, {"window", "main"}}), kMenuBarUnsupported);
  // Menus of the macOS application object have nothing to do here.
  EXPECT_EQ(ok("set_as_help_menu_for_nsapp", {{"rid", rid}, {"kind", "Menu"}}), nullptr);
  EXPECT_EQ(ok("set_as_windows_menu_for_nsapp", {{"rid", rid}, {"kind", "Menu"}}), nullptr);
  // The handle is looked up first, so an unknown one gets its own message and not the one for
  // unsupported menus.
  EXPECT_NE(error("popup", {{"rid", 4242}, {"kind", "Menu"}}).find("no menu item with handle"), std::string::npos);
}

TEST_F(MenuServiceTest, BadCallsAnswerAnErrorAndChangeNothing) {
  const json menu = ok("new", {{"kind", "Menu"}})[0];
  const json sub = ok("new", {{"kind", "Submenu"}, {"options", {{"text", "Sub"}}}})[0];
  const json item = ok("new", {{"kind", "MenuItem"}})[0];
  // With sub already inside menu, the cases below have a tree that a wrongly accepted call would
  // change.
  ok("append", {{"rid", menu}, {"kind", "Menu"}, {"items", json::array({json::array({sub, "Submenu"})})}});

  struct Case {
    const char* op;
    json args;
    const char* text;
  };
  // Each text is a fragment to find in the message, which may hold more. The kind may be left out,
  // but one that is given must match: item is a MenuItem, so asking for it as a Check fails.
  const Case cases[] = {
      {"new", {{"kind", "Toolbar"}}, "unknown menu item kind: Toolbar"},
      {"new", json::object(), "missing required key kind"},
      {"text", {{"rid", 999}}, "no menu item with handle 999"},
      {"text", {{"rid", item}, {"kind", "Check"}}, "is a MenuItem, not a Check"},
      {"is_checked", {{"rid", item}}, "a MenuItem has no checked state"},
      {"items", {{"rid", item}}, "a MenuItem holds no items"},
      {"append", {{"rid", item}, {"items", json::array()}}, "a MenuItem holds no items"},
      {"append", {{"rid", sub}, {"items", json::array({sub, "Submenu"})}}, "a menu cannot contain itself"},
      {"append", {{"rid", sub}, {"items", json::array({menu, "Menu"})}}, "a Menu cannot be placed inside another menu"},
      {"append", {{"rid", menu}, {"items", "everything"}}, "expected a sequence"},
      {"insert", {{"rid", menu}, {"items", json::array()}, {"position", -1}}, "must not be negative"},
      {"remove", {{"rid", menu}, {"item", json::array({item, "MenuItem"})}}, "is not in this menu"},
      {"set_enabled", {{"rid", item}, {"enabled", "yes"}}, "expected a boolean"},
  };
  for (const auto& c : cases) {
    const std::string text = error(c.op, c.args);
    EXPECT_NE(text.find(c.text), std::string::npos) << c.op << " " << c.args << " -> " << text;
  }
  // A cycle through a nested submenu is refused too.
  const json inner = ok("new", {{"kind", "Submenu"}})[0];
  ok("append", {{"rid", sub}, {"items", json::array({json::array({inner, "Submenu"})})}});
  // inner sits in sub, so putting sub into inner would close the loop sub, inner, sub; comparing
  // the two handles alone would not catch it.
  EXPECT_NE(error("append", {{"rid", inner}, {"items", json::array({sub, "Submenu"})}}).find("cannot contain itself"),
            std::string::npos);
  // menu still holds just sub, and inner nothing, so the refused calls left both lists as they
  // were.
  EXPECT_EQ(ok("items", {{"rid", menu}}).size(), 1u);
  EXPECT_EQ(ok("items", {{"rid", inner}}), json::array());
}

}  // namespace
}  // namespace vornhal::services
