import type { PermissionTreeInput } from "../model/permissions";

/** The part of the current-user store that permission checks read. */
export interface CurrentUserState {
  user?: { permissions?: PermissionTreeInput | null } | null;
}

/** Any store with this shape works, a zustand store included. */
export interface CurrentUserSource {
  getState(): CurrentUserState;
  subscribe(listener: () => void): () => void;
}

const signedOut: CurrentUserState = { user: undefined };

/**
 * The store `usePerm` reads when none is passed. The session's `currentUserStore`
 * (core/session) is bound here; until it is, nobody is signed in.
 */
export const defaultCurrentUserSource: CurrentUserSource = {
  getState: () => signedOut,
  subscribe: () => () => {},
};
