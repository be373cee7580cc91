import type { RouteEntry } from "./routeTypes";

/**
 * The route table lives in the application layer (it names the page modules);
 * the entry registers it here before the first render so the router, the
 * sidebar and the menu bar of the core can read it.
 */
type RouteTables = { navTable: readonly RouteEntry[]; routeList: readonly RouteEntry[] };

let tables: RouteTables = { navTable: [], routeList: [] };

export function registerRouteTables(next: RouteTables): void {
  tables = next;
}

export function getNavTable(): readonly RouteEntry[] {
  return tables.navTable;
}

export function getRouteList(): readonly RouteEntry[] {
  return tables.routeList;
}
