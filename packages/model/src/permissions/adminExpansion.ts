import { createAdminPermissions } from "./permissionTypeConfig";
import type { PermissionTree } from "./permissionTree";

function holdsAdminFlag(permissions: unknown): boolean {
  if (permissions === null || typeof permissions !== "object") return false;
  const admin = (permissions as { admin?: unknown }).admin;
  if (admin === null || typeof admin !== "object") return false;
  return (admin as { isAdmin?: unknown }).isAdmin === true;
}

/**
 * The user as the current-user store keeps it: when `permissions.admin.isAdmin` is
 * exactly true the whole tree is replaced by a fresh administrator tree; any other
 * user (including one without a tree) is returned as it is.
 */
export function applyAdminExpansion<U extends object | null | undefined>(user: U): U {
  if (!user || !holdsAdminFlag((user as { permissions?: unknown }).permissions)) return user;
  const permissions: PermissionTree = createAdminPermissions();
  return { ...user, permissions };
}
