import type { PermissionCatalogue } from "./catalogueTypes";

/**
 * Checks that every `dependsOn` entry names another key of the catalogue.
 * Throws on the first bad dependency; the catalogue is unusable without it.
 */
export function validatePermissionCatalogue(catalogue: PermissionCatalogue): void {
  const known = new Set<string>();
  for (const [group, keys] of Object.entries(catalogue)) {
    for (const key of Object.keys(keys)) known.add(`${group}.${key}`);
  }
  for (const [group, keys] of Object.entries(catalogue)) {
    for (const [key, entry] of Object.entries(keys)) {
      const path = `${group}.${key}`;
      for (const dependency of entry.dependsOn ?? []) {
        if (dependency === path) {
          throw new Error(`[userPermissionConfig] "${path}" cannot depend on itself`);
        }
        if (!known.has(dependency)) {
          throw new Error(`[userPermissionConfig] "${path}" depends on unknown path "${dependency}"`);
        }
      }
    }
  }
}
