import { create } from "zustand";
import type { SessionUser } from "./socketProtocol";

export type CurrentUser = SessionUser;

/**
 * Turns the user as the service sent it into the user as the client keeps it.
 * The application entry installs the administrator expansion here (the core does
 * not know the permission catalogue); until then users are kept as sent.
 */
export type UserTransform = <U extends CurrentUser | null | undefined>(user: U) => U;

let userTransform: UserTransform = (user) => user;

export function setUserTransform(transform: UserTransform): void {
  userTransform = transform;
}

type CurrentUserState = {
  user: CurrentUser | undefined;
  setUser: (user: CurrentUser | null | undefined) => void;
  clearUser: () => void;
};

export const currentUserStore = create<CurrentUserState>()((set) => ({
  user: undefined,
  setUser: (user) => set({ user: user ? userTransform(user) : undefined }),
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
