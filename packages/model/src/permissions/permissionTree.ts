import type { PermissionValueOf } from "./catalogueTypes";
import type { PermissionGroup, UserPermissionConfig } from "./userPermissionConfig";

export type PermissionKey<G extends PermissionGroup> = keyof UserPermissionConfig[G] & string;

/** A "group.key" path of the catalogue; a misspelt path does not compile. */
export type PermissionPath = {
  [G in PermissionGroup]: `${G}.${PermissionKey<G>}`;
}[PermissionGroup];

type EntryValue<G extends PermissionGroup, K extends PermissionKey<G>> = UserPermissionConfig[G][K] extends {
  type: infer T extends "Boolean" | "Number" | "Array";
}
  ? PermissionValueOf<T>
  : never;

/** A complete permission tree, as a new user or the administrator holds it. */
export type PermissionTree = {
  [G in PermissionGroup]: { [K in PermissionKey<G>]: EntryValue<G, K> };
};

/** A tree as the service may send it: any group or key may be missing (missing reads as not granted). */
export type PartialPermissionTree = {
  [G in PermissionGroup]?: { [K in PermissionKey<G>]?: EntryValue<G, K> };
};

/** The value type held at a path. */
export type PermissionValueAt<P extends PermissionPath> = P extends `${infer G extends PermissionGroup}.${infer K}`
  ? K extends PermissionKey<G>
    ? EntryValue<G, K>
    : never
  : never;

/** Paths whose value is a scope list. */
export type PermissionScopePath = {
  [P in PermissionPath]: PermissionValueAt<P> extends string[] ? P : never;
}[PermissionPath];

/** Any tree-shaped value read from the service, checked or not. */
export type UncheckedPermissionTree = Readonly<Record<string, Readonly<Record<string, unknown>> | undefined>>;

/** What permission reads accept: a typed tree or one straight from the service. */
export type PermissionTreeInput = PartialPermissionTree | UncheckedPermissionTree;
