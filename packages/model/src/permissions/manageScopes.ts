import { hasPermission, readPermission } from "./hasPermission";
import type { PermissionScopePath, PermissionTreeInput } from "./permissionTree";

/** A godown, room or rack, named by its identifier at each level it has. */
export type PlaceIds = { godownId?: string; roomId?: string; rackId?: string };

export type ManageScopes = {
  godown: (godownId: string) => boolean;
  room: (roomId: string) => boolean;
  rack: (rackId: string) => boolean;
  /** The whole place: every level it names is within its scope. */
  place: (place: PlaceIds) => boolean;
};

const scopeList = (tree: PermissionTreeInput | null | undefined, path: PermissionScopePath): readonly string[] => {
  const value: unknown = readPermission(tree, path);
  return Array.isArray(value) ? value.filter((entry): entry is string => typeof entry === "string") : [];
};

/**
 * Which places a user may move stock at: an administrator every place; anyone else, per level,
 * the places of that level's manage scope ("all" meaning every one of that level).
 */
export function manageScopesOf(tree: PermissionTreeInput | null | undefined): ManageScopes {
  const admin = hasPermission(tree, "admin.isAdmin");
  const level = (path: PermissionScopePath) => {
    const scope = scopeList(tree, path);
    return (id: string) => admin || scope.includes("all") || scope.includes(id);
  };
  const godown = level("inventory.manageGodownScope");
  const room = level("inventory.manageRoomScope");
  const rack = level("inventory.manageRackScope");
  return {
    godown,
    room,
    rack,
    place: ({ godownId, roomId, rackId }) =>
      (godownId === undefined || godown(godownId)) && (roomId === undefined || room(roomId)) && (rackId === undefined || rack(rackId)),
  };
}
