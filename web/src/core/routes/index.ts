export type { NavChildItem, NavItem, NavPermissionTree, PermissionPredicate, RouteEntry, RoutePageComponent } from "./routeTypes";
export { registerRouteTables, getNavTable, getRouteList } from "./routeRegistry";
export { buildNavItems, childNavPath } from "./buildNavItems";
export { AppRoutes } from "./AppRoutes";
export { RouteLoadingFallback, ROUTE_LOADER_TITLE, ROUTE_LOADER_SUBTITLE } from "./RouteLoadingFallback";
export { usePageReady } from "./usePageReady";
export { PagePlaceholder } from "./PagePlaceholder";
export { lazyPage, importWithOneRetry } from "./lazyPage";
