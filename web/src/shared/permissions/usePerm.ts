import { useCallback, useSyncExternalStore } from "react";
import { currentUserStore } from "@/core/session";
import type { PartialPermissionTree } from "@vornhal/model/permissions";
import type { CurrentUserSource } from "./currentUserSource";

/**
 * The signed-in user's permission tree, or undefined before sign-in. Re-renders
 * when the stored user changes. Reads the session's `currentUserStore` unless
 * another source is passed.
 */
export function usePerm(source: CurrentUserSource = currentUserStore): PartialPermissionTree | undefined {
  const subscribe = useCallback((listener: () => void) => source.subscribe(listener), [source]);
  // The tree is the service's; missing groups and keys read as not granted.
  const read = useCallback(() => (source.getState().user?.permissions ?? undefined) as PartialPermissionTree | undefined, [source]);
  return useSyncExternalStore(subscribe, read, read);
}
