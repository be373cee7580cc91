import type { ComponentType, LazyExoticComponent, ReactNode } from "react";

/**
 * The signed-in user's permission tree as the navigation sees it: groups of
 * keys. The route table's predicates read it; the core only passes it along.
 */
export type NavPermissionTree = Readonly<Record<string, Readonly<Record<string, unknown>> | undefined>>;

export type PermissionPredicate = (permissions: NavPermissionTree) => boolean;

// Route components take whatever props their page declares.
// eslint-disable-next-line @typescript-eslint/no-explicit-any
export type RoutePageComponent = LazyExoticComponent<ComponentType<any>> | ComponentType<any>;

/** One entry of the route table; an entry with children and no component is a group. */
export type RouteEntry = {
  path: string;
  title?: string;
  icon?: ReactNode;
  component?: RoutePageComponent;
  showInNav?: boolean;
  /** false: the page owns the global loader once its module has loaded. Absent counts as true. */
  hideLoader?: boolean;
  permissionCheck?: PermissionPredicate;
  /** What a page that owns the loader says to a user `permissionCheck` turns away; a plain refusal when absent. */
  refusal?: string;
  children?: readonly RouteEntry[];
  noModal?: boolean;
};

/** What the sidebar and the menu bar draw. */
export type NavItem = {
  path: string;
  title?: string;
  icon?: ReactNode;
  hideLoader?: boolean;
  children?: NavChildItem[];
};

export type NavChildItem = Pick<RouteEntry, "path" | "title" | "icon" | "hideLoader">;
