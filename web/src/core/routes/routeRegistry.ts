import { useSyncExternalStore } from "react";
import type { RouteEntry } from "./routeTypes";

/**
 * The route table lives in the application layer (it names the page modules);
 * the signed-in shell registers it here when it loads, so the router, the
 * sidebar and the menu bar of the core can read it.
 */
type RouteTables = { navTable: readonly RouteEntry[]; routeList: readonly RouteEntry[] };

let tables: RouteTables = { navTable: [], routeList: [] };
const listeners = new Set<() => void>();

export function registerRouteTables(next: RouteTables): void {
  tables = next;
  for (const listener of listeners) listener();
}

function subscribe(listener: () => void): () => void {
  listeners.add(listener);
  return () => listeners.delete(listener);
}

export function getNavTable(): readonly RouteEntry[] {
  return tables.navTable;
}

export function getRouteList(): readonly RouteEntry[] {
  return tables.routeList;
}

/** The navigation table, drawn again when the table is registered (the menu bar is up before the shell loads). */
export function useNavTable(): readonly RouteEntry[] {
  return useSyncExternalStore(subscribe, getNavTable);
}
