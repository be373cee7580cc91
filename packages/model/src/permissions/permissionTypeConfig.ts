import type { PermissionValueType } from "./catalogueTypes";
import type { PermissionTree } from "./permissionTree";
import { userPermissionConfig, type PermissionGroup, type UserPermissionConfig } from "./userPermissionConfig";

/** The catalogue reduced to each key's value type and default. */
export type PermissionTypeConfig = {
  [G in PermissionGroup]: {
    [K in keyof UserPermissionConfig[G]]: {
      readonly type: UserPermissionConfig[G][K] extends { type: infer T } ? T : never;
      readonly default: UserPermissionConfig[G][K] extends { default: infer D } ? D : never;
    };
  };
};

function buildTypeConfig(): PermissionTypeConfig {
  const out: Record<string, Record<string, { type: PermissionValueType; default: unknown }>> = {};
  for (const [group, keys] of Object.entries(userPermissionConfig)) {
    const groupOut: Record<string, { type: PermissionValueType; default: unknown }> = {};
    for (const [key, entry] of Object.entries(keys)) {
      groupOut[key] = Object.freeze({ type: entry.type, default: entry.default });
    }
    out[group] = Object.freeze(groupOut);
  }
  return Object.freeze(out) as unknown as PermissionTypeConfig;
}

export const permissionTypeConfig: PermissionTypeConfig = buildTypeConfig();

function adminValue(type: PermissionValueType): boolean | number | string[] {
  if (type === "Boolean") return true;
  if (type === "Number") return Number.POSITIVE_INFINITY;
  return ["all"];
}

/** A fresh administrator tree: every flag true, every number infinite, every scope ["all"]. */
export function createAdminPermissions(): PermissionTree {
  const out: Record<string, Record<string, boolean | number | string[]>> = {};
  for (const [group, keys] of Object.entries(permissionTypeConfig)) {
    const groupOut: Record<string, boolean | number | string[]> = {};
    for (const [key, entry] of Object.entries(keys as Record<string, { type: PermissionValueType }>)) {
      groupOut[key] = adminValue(entry.type);
    }
    out[group] = groupOut;
  }
  return out as unknown as PermissionTree;
}

function deepFreeze<T>(value: T): T {
  if (value !== null && typeof value === "object") {
    for (const child of Object.values(value)) deepFreeze(child);
    Object.freeze(value);
  }
  return value;
}

/** The administrator tree (read-only). */
export const adminPermissions: Readonly<PermissionTree> = deepFreeze(createAdminPermissions());
