import type { PermissionValueType } from "./catalogueTypes";
import type { PermissionPath } from "./permissionTree";
import { userPermissionConfig } from "./userPermissionConfig";

export interface PermissionPathInfo {
  readonly type: PermissionValueType;
  readonly Title: string;
  readonly Description: string;
  readonly dependsOn: readonly PermissionPath[];
}

interface LooseEntry {
  type: PermissionValueType;
  Title?: string;
  Description?: string;
  dependsOn?: readonly string[];
}

function buildPaths(): Readonly<Record<PermissionPath, PermissionPathInfo>> {
  const out: Record<string, PermissionPathInfo> = {};
  for (const [group, keys] of Object.entries(userPermissionConfig)) {
    for (const [key, entry] of Object.entries(keys as Record<string, LooseEntry>)) {
      out[`${group}.${key}`] = Object.freeze({
        type: entry.type,
        Title: entry.Title ?? key,
        Description: entry.Description ?? "",
        dependsOn: Object.freeze([...(entry.dependsOn ?? [])]) as readonly PermissionPath[],
      });
    }
  }
  return Object.freeze(out) as Readonly<Record<PermissionPath, PermissionPathInfo>>;
}

/** Every path of the catalogue with its editor texts and dependencies, in catalogue order. */
export const permissionPaths = buildPaths();

/** Every path in catalogue order. */
export const permissionPathList: readonly PermissionPath[] = Object.freeze(Object.keys(permissionPaths) as PermissionPath[]);

/** path → the paths that must be granted before it. */
export const permissionDependsOn: Readonly<Record<PermissionPath, readonly PermissionPath[]>> = Object.freeze(
  Object.fromEntries(permissionPathList.map((path) => [path, permissionPaths[path].dependsOn])) as Record<PermissionPath, readonly PermissionPath[]>,
);

function buildDependents(): Readonly<Record<PermissionPath, readonly PermissionPath[]>> {
  const lists = new Map<PermissionPath, PermissionPath[]>(permissionPathList.map((path) => [path, []]));
  for (const path of permissionPathList) {
    for (const dependency of permissionDependsOn[path]) lists.get(dependency)?.push(path);
  }
  return Object.freeze(
    Object.fromEntries([...lists].map(([path, dependents]) => [path, Object.freeze(dependents)])) as Record<
      PermissionPath,
      readonly PermissionPath[]
    >,
  );
}

/** path → the paths that name it directly in their `dependsOn`, in catalogue order. */
export const permissionDependents = buildDependents();

export function isPermissionPath(value: string): value is PermissionPath {
  return Object.prototype.hasOwnProperty.call(permissionPaths, value);
}
