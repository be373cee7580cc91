import type { PermissionTreeInput } from "@vornhal/model/permissions";

/** The part of the current-user store that permission checks read. */
export interface CurrentUserState {
  user?: { permissions?: PermissionTreeInput | null } | null;
}

/** Any store with this shape works, a zustand store such as the session's `currentUserStore` included. */
export interface CurrentUserSource {
  getState(): CurrentUserState;
  subscribe(listener: () => void): () => void;
}
