/** Value type of one permission key. */
export type PermissionValueType = "Boolean" | "Number" | "Array";

/** One key of the permission catalogue, as the user editor shows it. */
export interface PermissionEntry {
  readonly type: PermissionValueType;
  readonly default: boolean | number | readonly string[];
  readonly Title: string;
  readonly Description: string;
  /** Paths ("group.key") that must be granted before this key can be granted. */
  readonly dependsOn: readonly string[];
}

export type PermissionGroupConfig = Readonly<Record<string, PermissionEntry>>;
export type PermissionCatalogue = Readonly<Record<string, PermissionGroupConfig>>;

/** The value a user's tree holds for an entry of the given value type. */
export type PermissionValueOf<T extends PermissionValueType> = T extends "Boolean" ? boolean : T extends "Number" ? number : string[];
