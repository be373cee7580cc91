import { applyAdminExpansion, hasPermission, type PartialPermissionTree, type PermissionPath } from "@vornhal/model/permissions";

export type { PermissionPath };

/**
 * Whether a user's tree grants any of the paths; an empty list asks only for a session.
 * The administrator expansion is the client's own rule, so `admin.isAdmin` exactly true
 * holds every permission here too, and a missing key is not granted.
 */
export function grantsAny(tree: unknown, paths: readonly PermissionPath[]): boolean {
  if (paths.length === 0) return true;
  const expanded = applyAdminExpansion({ permissions: tree }).permissions as PartialPermissionTree | undefined;
  return paths.some((path) => hasPermission(expanded, path));
}
