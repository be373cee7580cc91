import { create } from "zustand";
import { applyAdminExpansion } from "@vornhal/model/permissions";
import type { SessionUser } from "@vornhal/model/socket";

export type CurrentUser = SessionUser;

type CurrentUserState = {
  user: CurrentUser | undefined;
  /** Keeps the user as the service sent it, an administrator with the full administrator tree. */
  setUser: (user: CurrentUser | null | undefined) => void;
  clearUser: () => void;
};

export const currentUserStore = create<CurrentUserState>()((set) => ({
  user: undefined,
  setUser: (user) => set({ user: user ? applyAdminExpansion(user) : undefined }),
  clearUser: () => set({ user: undefined }),
}));

export function getCurrentUser(): CurrentUser | undefined {
  return currentUserStore.getState().user;
}

export function setCurrentUser(user: CurrentUser | null | undefined): void {
  currentUserStore.getState().setUser(user);
}

export function useCurrentUser(): CurrentUser | undefined {
  return currentUserStore((state) => state.user);
}

/** Administrator by permission (`admin.isAdmin`). */
export function holdsAdminPermission(user: CurrentUser | undefined): boolean {
  return user?.permissions?.admin?.isAdmin === true;
}

/** The firm's own first user, named "admin". */
export function isNamedAdmin(user: CurrentUser | undefined): boolean {
  return user?.username === "admin";
}
