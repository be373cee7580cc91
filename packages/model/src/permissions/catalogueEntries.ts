import type { PermissionEntry } from "./catalogueTypes";

interface FlagEntry extends PermissionEntry {
  readonly type: "Boolean";
  readonly default: false;
}

interface ScopeEntry extends PermissionEntry {
  readonly type: "Array";
  readonly default: readonly string[];
}

const noScope: readonly string[] = Object.freeze([]);

/** A Boolean key, off for a new user. */
export function flag(Title: string, Description: string, dependsOn: readonly string[] = []): FlagEntry {
  return { type: "Boolean", default: false, Title, Description, dependsOn: Object.freeze([...dependsOn]) };
}

/** A scope list of location ids ("all" = firm-wide, "parent:<id>" = everything under a location), empty for a new user. */
export function scope(Title: string, Description: string, dependsOn: readonly string[]): ScopeEntry {
  return { type: "Array", default: noScope, Title, Description, dependsOn: Object.freeze([...dependsOn]) };
}
