import {
  adminPermissions,
  applyAdminExpansion,
  hasPermission,
  partialPermissionSchema,
  permissionPathList,
  permissionSchema,
  readPermission,
} from "./index";

describe("applyAdminExpansion", () => {
  it("replaces the tree of an administrator by a fresh full administrator tree", () => {
    const user = { _id: "u1", username: "owner", permissions: { admin: { isAdmin: true }, enquiry: { view: false } } };
    const stored = applyAdminExpansion(user);
    expect(stored._id).toBe("u1");
    expect(user.permissions.enquiry.view).toBe(false);
    for (const path of permissionPathList) expect(hasPermission(stored.permissions, path)).toBe(true);
    expect(readPermission(stored.permissions, "inventory.crudRoomScope")).toEqual(["all"]);
    expect(stored.permissions).toEqual(adminPermissions);
    expect(stored.permissions).not.toBe(adminPermissions);
    expect(Object.isFrozen(stored.permissions)).toBe(false);
    expect(applyAdminExpansion(user).permissions).not.toBe(stored.permissions);
  });

  it.each([
    ["the string true", { admin: { isAdmin: "true" } }],
    ["the number 1", { admin: { isAdmin: 1 } }],
    ["false", { admin: { isAdmin: false } }],
    ["no admin group", { enquiry: { view: true } }],
  ])("keeps the tree as sent when isAdmin is %s", (_label, permissions) => {
    const user = { permissions };
    expect(applyAdminExpansion(user)).toBe(user);
  });

  it("stores a user without a tree, and no user, unchanged", () => {
    const user = { username: "x" };
    expect(applyAdminExpansion(user)).toBe(user);
    expect(applyAdminExpansion(null)).toBeNull();
    expect(applyAdminExpansion(undefined)).toBeUndefined();
  });
});

describe("permission checks and schemas", () => {
  it("reads missing groups and keys as not granted", () => {
    expect(hasPermission(undefined, "enquiry.view")).toBe(false);
    expect(hasPermission({}, "enquiry.view")).toBe(false);
    expect(hasPermission({ enquiry: {} }, "enquiry.view")).toBe(false);
    expect(hasPermission({ inventory: { manageGodownScope: [] } }, "inventory.manageGodownScope")).toBe(true);
  });

  it("fills a new tree with defaults and accepts partial trees", () => {
    const tree = permissionSchema.parse({ enquiry: { view: true } });
    expect(tree.enquiry.view).toBe(true);
    expect(tree.enquiry.add).toBe(false);
    expect(tree.inventory.manageRackScope).toEqual([]);
    expect(tree.admin.isAdmin).toBe(false);
    expect(permissionSchema.safeParse({ enquiry: { view: "yes" } }).success).toBe(false);
    expect(partialPermissionSchema.parse({ sales: { viewSalesOrders: true } })).toEqual({
      sales: { viewSalesOrders: true },
    });
  });
});
