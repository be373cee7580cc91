import type { NavItem } from "../routes/routeTypes";

export type MenuPanelItem = { type: "item"; label: string; action: string; shortcut: string; submenu?: boolean } | { type: "separator" };

export type MenuTopItem = { label: string; path: string; hasChildren: boolean; items: MenuPanelItem[] };

/** Parent path (none for the root), "/", child path (none for the root), runs of slashes collapsed. */
export function menuAction(parentPath: string, childPath: string): string {
  const parent = parentPath === "/" ? "" : parentPath;
  const child = childPath === "/" ? "" : childPath;
  return `${parent}/${child}`.replace(/\/{2,}/g, "/");
}

/** The menu bar's model from the navigation the user may see. */
export function buildMenuModel(navItems: readonly NavItem[]): MenuTopItem[] {
  return navItems.map((item) => {
    const children = item.children ?? [];
    return {
      label: item.title ?? "",
      path: item.path,
      hasChildren: children.length > 0,
      items: children.map((child) => ({ type: "item" as const, label: child.title ?? "", action: menuAction(item.path, child.path), shortcut: "" })),
    };
  });
}
