import { createElement, type ComponentType } from "react";
import type { RouteEntry } from "@/core/routes";

type GroupIcon = ComponentType<{ size?: number; "aria-hidden"?: boolean }>;

/** A navigation group's own icon, a little smaller than its pages'. */
export function groupIcon(Icon: GroupIcon) {
  return createElement(Icon, { size: 15, "aria-hidden": true });
}

/** A page's address as a child of the group: the part after the group's own path. */
export function pathInGroup(groupPath: string, address: string): string {
  const prefix = `/${groupPath.replace(/^\//, "")}`;
  if (address === prefix) return "";
  if (address.startsWith(`${prefix}/`)) return address.slice(prefix.length + 1);
  throw new Error(`The route "${address}" does not lie under its navigation group "${groupPath}".`);
}

/** A navigation group holding the given pages' routes, in the given order. */
export function navGroup(group: Omit<RouteEntry, "children" | "component">, pages: readonly RouteEntry[]): RouteEntry {
  return {
    ...group,
    showInNav: true,
    children: pages.map((page) => ({ ...page, path: pathInGroup(group.path, page.path) })),
  };
}
