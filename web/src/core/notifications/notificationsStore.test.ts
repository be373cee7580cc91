import { createNotificationHandler, type NotificationEffects } from "./handleNotificationEvent";
import { notificationsStore, RECENT_LIMIT } from "./notificationsStore";
import type { NotificationItem } from "./notificationTypes";

const item = (id: string, extra: Partial<NotificationItem> = {}): NotificationItem => ({
  _id: id,
  message: `Title ${id}`,
  description: `About ${id}`,
  mode: "in-app",
  read: false,
  seenAt: null,
  ...extra,
});

const state = () => notificationsStore.getState();

beforeEach(() => state().reset());

describe("notificationsStore", () => {
  it("lists and counts the same notification once when it arrives twice", () => {
    state().addIncoming(item("a"));
    state().addIncoming(item("a"));
    expect(state().recent.map((entry) => entry._id)).toEqual(["a"]);
    expect(state().unreadCount).toBe(1);
  });

  it("lists a read notification without raising the count, and keeps at most 50", () => {
    state().addIncoming(item("read", { read: true }));
    expect(state().unreadCount).toBe(0);
    for (let i = 0; i < RECENT_LIMIT + 5; i += 1) state().addIncoming(item(`n${i}`));
    expect(state().recent).toHaveLength(RECENT_LIMIT);
    expect(state().recent[0]?._id).toBe(`n${RECENT_LIMIT + 4}`);
  });

  it("markRead([]) reads every item and zeroes the count, even for unread items no longer listed", () => {
    state().setUnreadCount(80);
    state().setRecent([item("a"), item("b", { read: true, seenAt: "2026-01-01T00:00:00.000Z" })]);
    state().markRead([]);
    expect(state().unreadCount).toBe(0);
    expect(state().recent.every((entry) => entry.read && typeof entry.seenAt === "string")).toBe(true);
    expect(state().recent[1]?.seenAt).toBe("2026-01-01T00:00:00.000Z");
  });

  it("marks listed items read and unread, counting only those that changed, never below 0", () => {
    state().setUnreadCount(1);
    state().setRecent([item("a"), item("b"), item("c", { read: true })]);
    state().markRead(["a", "b", "c"]);
    expect(state().unreadCount).toBe(0);
    state().markUnread(["a", "missing"]);
    expect(state().unreadCount).toBe(1);
    expect(state().recent[0]).toMatchObject({ read: false, seenAt: null });
  });

  it("removeLocal drops unread items from the count; an empty list empties the list only", () => {
    state().setUnreadCount(2);
    state().setRecent([item("a"), item("b", { read: true }), item("c")]);
    state().removeLocal(["a", "b"]);
    expect(state().recent.map((entry) => entry._id)).toEqual(["c"]);
    expect(state().unreadCount).toBe(1);
    state().removeLocal([]);
    expect(state().recent).toEqual([]);
    expect(state().unreadCount).toBe(1);
  });
});

describe("notification handler", () => {
  function effects() {
    return {
      showToast: vi.fn<NotificationEffects["showToast"]>(),
      osNotify: vi.fn<NotificationEffects["osNotify"]>(),
      refreshUnreadCount: vi.fn<NotificationEffects["refreshUnreadCount"]>(async () => {}),
    };
  }

  it.each([
    ["enabled", 1, 1],
    ["in-app", 1, 0],
    ["silent", 0, 0],
  ])("mode %s shows %i toast(s) and %i OS notification(s), and always stores the item", (mode, toasts, osCalls) => {
    const fx = effects();
    createNotificationHandler(fx)(item("x", { mode }));
    expect(fx.showToast).toHaveBeenCalledTimes(toasts);
    expect(fx.osNotify).toHaveBeenCalledTimes(osCalls);
    expect(state().recent[0]?._id).toBe("x");
  });

  it("stores the item even when the toast throws", () => {
    const error = vi.spyOn(console, "error").mockImplementation(() => {});
    const fx = effects();
    fx.showToast.mockImplementation(() => {
      throw new Error("no toasts");
    });
    createNotificationHandler(fx)(item("y", { mode: "enabled" }));
    expect(error).toHaveBeenCalledWith("[useNotifications] toast failed ::", expect.any(Error));
    expect(state().unreadCount).toBe(1);
    error.mockRestore();
  });

  it("applies state messages; a delete without ids refreshes the count and keeps the list", () => {
    const fx = effects();
    const handle = createNotificationHandler(fx);
    state().setRecent([item("a"), item("b")]);
    state().setUnreadCount(2);
    handle({ kind: "state", action: "read", ids: ["a"] });
    expect(state().unreadCount).toBe(1);
    handle({ kind: "state", action: "delete", ids: [] });
    expect(fx.refreshUnreadCount).toHaveBeenCalledTimes(1);
    expect(state().recent).toHaveLength(2);
    handle({ kind: "state", action: "delete", ids: ["b"] });
    expect(state().recent.map((entry) => entry._id)).toEqual(["a"]);
    expect(state().unreadCount).toBe(0);
  });
});
