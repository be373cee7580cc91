import { create } from "zustand";
import type { NotificationItem } from "./notificationTypes";

/** How many recent notifications the client keeps. */
export const RECENT_LIMIT = 50;

type NotificationsState = {
  unreadCount: number;
  recent: NotificationItem[];
  prefs: Record<string, unknown>;
  catalogue: unknown[];
};

type NotificationsActions = {
  setUnreadCount: (count: number) => void;
  setRecent: (items: NotificationItem[]) => void;
  addIncoming: (item: NotificationItem) => void;
  markRead: (ids: string[]) => void;
  markUnread: (ids: string[]) => void;
  removeLocal: (ids: string[]) => void;
  setPrefs: (prefs: Record<string, unknown>) => void;
  patchPref: (key: string, value: unknown) => void;
  setCatalogue: (catalogue: unknown[]) => void;
  reset: () => void;
};

const startState: NotificationsState = { unreadCount: 0, recent: [], prefs: {}, catalogue: [] };

const atLeastZero = (count: number) => Math.max(0, Number.isFinite(count) ? count : 0);

/** The unread count and the most recent notifications of the signed-in user. */
export const notificationsStore = create<NotificationsState & NotificationsActions>()((set) => ({
  ...startState,
  setUnreadCount: (count) => set({ unreadCount: atLeastZero(count) }),
  setRecent: (items) => set({ recent: items.slice(0, RECENT_LIMIT) }),
  addIncoming: (item) =>
    set((state) => {
      const already = state.recent.find((existing) => existing._id === item._id);
      const recent = [item, ...state.recent.filter((existing) => existing._id !== item._id)].slice(0, RECENT_LIMIT);
      // The same notification pushed twice counts once (unless it was read in between).
      const counted = !item.read && !(already && !already.read);
      return { recent, unreadCount: state.unreadCount + (counted ? 1 : 0) };
    }),
  markRead: (ids) =>
    set((state) => {
      const seenAt = new Date().toISOString();
      if (ids.length === 0) {
        return {
          recent: state.recent.map((item) => (item.read ? item : { ...item, read: true, seenAt })),
          unreadCount: 0,
        };
      }
      const wanted = new Set(ids);
      let changed = 0;
      const recent = state.recent.map((item) => {
        if (!wanted.has(item._id) || item.read) return item;
        changed += 1;
        return { ...item, read: true, seenAt };
      });
      return { recent, unreadCount: atLeastZero(state.unreadCount - changed) };
    }),
  markUnread: (ids) =>
    set((state) => {
      const wanted = new Set(ids);
      let changed = 0;
      const recent = state.recent.map((item) => {
        if (!wanted.has(item._id) || !item.read) return item;
        changed += 1;
        return { ...item, read: false, seenAt: null };
      });
      return { recent, unreadCount: state.unreadCount + changed };
    }),
  removeLocal: (ids) =>
    set((state) => {
      if (ids.length === 0) return { recent: [] };
      const wanted = new Set(ids);
      const removedUnread = state.recent.filter((item) => wanted.has(item._id) && !item.read).length;
      return {
        recent: state.recent.filter((item) => !wanted.has(item._id)),
        unreadCount: atLeastZero(state.unreadCount - removedUnread),
      };
    }),
  setPrefs: (prefs) => set({ prefs }),
  patchPref: (key, value) => set((state) => ({ prefs: { ...state.prefs, [key]: value } })),
  setCatalogue: (catalogue) => set({ catalogue }),
  reset: () => set({ ...startState }),
}));
