import type { PermissionPath, PermissionTreeInput, PermissionValueAt } from "./permissionTree";

/** The value at a path of a tree, or undefined when the tree, its group or its key is missing. */
export function readPermission<P extends PermissionPath>(tree: PermissionTreeInput | null | undefined, path: P): PermissionValueAt<P> | undefined {
  if (!tree) return undefined;
  const dot = path.indexOf(".");
  const group = (tree as Record<string, Record<string, unknown> | undefined>)[path.slice(0, dot)];
  if (!group || typeof group !== "object") return undefined;
  return group[path.slice(dot + 1)] as PermissionValueAt<P> | undefined;
}

/** True when the key is granted (truthy); anything missing reads as not granted. */
export function hasPermission(tree: PermissionTreeInput | null | undefined, path: PermissionPath): boolean {
  return Boolean(readPermission(tree, path));
}
