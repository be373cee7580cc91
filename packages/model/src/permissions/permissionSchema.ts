import { z } from "zod";
import type { PermissionValueType } from "./catalogueTypes";
import type { PartialPermissionTree, PermissionTree } from "./permissionTree";
import { permissionTypeConfig } from "./permissionTypeConfig";

function valueSchema(type: PermissionValueType): z.ZodType {
  if (type === "Boolean") return z.boolean();
  if (type === "Number") return z.number();
  return z.array(z.string());
}

function defaultValue(type: PermissionValueType): boolean | number | string[] {
  if (type === "Boolean") return false;
  if (type === "Number") return 0;
  return [];
}

function groupEntries() {
  return Object.entries(permissionTypeConfig).map(
    ([group, keys]) => [group, Object.entries(keys as Record<string, { type: PermissionValueType }>)] as const,
  );
}

function buildSchema() {
  const shape: Record<string, z.ZodType> = {};
  for (const [group, keys] of groupEntries()) {
    const fields: Record<string, z.ZodType> = {};
    for (const [key, { type }] of keys) fields[key] = valueSchema(type).default(() => defaultValue(type));
    // An absent group is filled with the defaults of its keys.
    shape[group] = z.object(fields).prefault({});
  }
  return z.object(shape);
}

function buildPartialSchema() {
  const shape: Record<string, z.ZodType> = {};
  for (const [group, keys] of groupEntries()) {
    const fields: Record<string, z.ZodType> = {};
    for (const [key, { type }] of keys) fields[key] = valueSchema(type).optional();
    shape[group] = z.object(fields).optional();
  }
  return z.object(shape);
}

/** Validation shape of a full permission tree; absent keys take their defaults. */
export const permissionSchema = buildSchema() as unknown as z.ZodType<PermissionTree, PartialPermissionTree>;

/** Every group and key optional, for partial updates. */
export const partialPermissionSchema = buildPartialSchema() as unknown as z.ZodType<PartialPermissionTree, PartialPermissionTree>;
