import type { NavPermissionTree, PermissionPredicate } from "./routeTypes";
import { getFirmProfile } from "../session/firmProfileStore";
import { hasPermission } from "@vornhal/model/permissions/hasPermission";
import type { PermissionPath, PermissionTreeInput } from "@vornhal/model/permissions/permissionTree";

function granted(tree: NavPermissionTree, path: PermissionPath): boolean {
  return hasPermission(tree as PermissionTreeInput, path);
}

/** True when the one key is set. */
export function can(path: PermissionPath): PermissionPredicate {
  return (tree) => granted(tree, path);
}

/** True for administrators whatever else holds, and for others when any listed key is set. */
export function adminOr(...paths: PermissionPath[]): PermissionPredicate {
  return (tree) => granted(tree, "admin.isAdmin") || paths.some((path) => granted(tree, path));
}

/** The firm's AI features are on (read when the check runs) and the key is set. */
export function aiAnd(path: PermissionPath): PermissionPredicate {
  return (tree) => getFirmProfile().aiFeaturesEnabled && granted(tree, path);
}
