import { getNavTable } from "./routeRegistry";
import type { NavItem, NavPermissionTree, RouteEntry } from "./routeTypes";

function passes(entry: RouteEntry, permissions: NavPermissionTree): boolean {
  if (entry.showInNav !== true) return false;
  return !entry.permissionCheck || entry.permissionCheck(permissions) === true;
}

/**
 * The navigation a user sees: entries listed in the navigation whose predicate
 * passes, in table order; a group none of whose children pass is dropped.
 * No permission tree (nobody signed in) gives an empty list.
 */
export function buildNavItems(permissions: NavPermissionTree | null | undefined, table: readonly RouteEntry[] = getNavTable()): NavItem[] {
  if (!permissions) return [];
  const items: NavItem[] = [];
  for (const entry of table) {
    if (!passes(entry, permissions)) continue;
    const { path, title, icon, hideLoader } = entry;
    if (entry.children && entry.children.length > 0) {
      const children = entry.children
        .filter((child) => passes(child, permissions))
        .map(({ path: childPath, title: childTitle, icon: childIcon, hideLoader: childHideLoader }) => ({
          path: childPath,
          title: childTitle,
          icon: childIcon,
          hideLoader: childHideLoader,
        }));
      if (children.length === 0) continue;
      items.push({ path, title, icon, hideLoader, children });
    } else {
      items.push({ path, title, icon, hideLoader, children: [] });
    }
  }
  return items;
}

/** Address of a child item as the sidebar links it: parent path, "/" and child path. */
export function childNavPath(parentPath: string, childPath: string): string {
  return `${parentPath}/${childPath}`;
}
