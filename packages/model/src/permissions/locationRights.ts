import { hasPermission, readPermission } from "./hasPermission";
import type { PermissionScopePath, PermissionTreeInput } from "./permissionTree";

/**
 * Who may see and change godowns, rooms and racks. Each check takes the user's tree as the
 * client keeps it (an administrator's already replaced by the administrator tree); the
 * administrator flag is honoured on its own too, so an unexpanded tree reads the same.
 */

const isAdmin = (tree: PermissionTreeInput | null | undefined) => hasPermission(tree, "admin.isAdmin");

/** The ids of a scope list; anything that is not a list of strings reads as empty. */
function scopeOf(tree: PermissionTreeInput | null | undefined, path: PermissionScopePath): readonly string[] {
  const value: unknown = readPermission(tree, path);
  return Array.isArray(value) ? value.filter((entry): entry is string => typeof entry === "string") : [];
}

const scopeCovers = (scope: readonly string[], id?: string) => scope.includes("all") || (id !== undefined && scope.includes(id));

/** The Warehouses tab, and reading godowns, rooms and racks. */
export const maySeeWarehouses = (tree: PermissionTreeInput | null | undefined) =>
  isAdmin(tree) ||
  (["inventory.crudGodown", "inventory.manageGodown", "inventory.crudRoom", "inventory.manageRoom"] as const).some((path) =>
    hasPermission(tree, path),
  );

/** Adding, editing and deleting godowns: firm-wide godown rights only. */
export const mayWriteGodowns = (tree: PermissionTreeInput | null | undefined) =>
  isAdmin(tree) || (hasPermission(tree, "inventory.crudGodown") && scopeCovers(scopeOf(tree, "inventory.crudGodownScope")));

/** Adding, editing and deleting the rooms of one godown. */
export const mayWriteRoomsIn = (tree: PermissionTreeInput | null | undefined, godownId: string) =>
  isAdmin(tree) || (hasPermission(tree, "inventory.crudGodown") && scopeCovers(scopeOf(tree, "inventory.crudGodownScope"), godownId));

/**
 * Whether rack actions are offered at all: godown rights, or room rights with some room in
 * scope. The exact room is checked by `mayWriteRacksIn` where the write is made.
 */
export const mayOfferRackWrites = (tree: PermissionTreeInput | null | undefined) =>
  isAdmin(tree) ||
  hasPermission(tree, "inventory.crudGodown") ||
  (hasPermission(tree, "inventory.crudRoom") && scopeOf(tree, "inventory.crudRoomScope").length > 0);

/** Adding, editing and deleting the racks of one room (in its godown): the exact scopes. */
export const mayWriteRacksIn = (tree: PermissionTreeInput | null | undefined, roomId: string, godownId: string) =>
  mayWriteRoomsIn(tree, godownId) || (hasPermission(tree, "inventory.crudRoom") && scopeCovers(scopeOf(tree, "inventory.crudRoomScope"), roomId));
