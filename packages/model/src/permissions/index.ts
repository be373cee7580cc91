export type { PermissionCatalogue, PermissionEntry, PermissionGroupConfig, PermissionValueType } from "./catalogueTypes";
export { userPermissionConfig, type PermissionGroup, type UserPermissionConfig } from "./userPermissionConfig";
export { validatePermissionCatalogue } from "./validateCatalogue";
export type {
  PartialPermissionTree,
  PermissionKey,
  PermissionPath,
  PermissionScopePath,
  PermissionTree,
  PermissionTreeInput,
  UncheckedPermissionTree,
  PermissionValueAt,
} from "./permissionTree";
export { adminPermissions, createAdminPermissions, permissionTypeConfig, type PermissionTypeConfig } from "./permissionTypeConfig";
export {
  isPermissionPath,
  permissionDependents,
  permissionDependsOn,
  permissionPathList,
  permissionPaths,
  type PermissionPathInfo,
} from "./permissionPaths";
export { partialPermissionSchema, permissionSchema } from "./permissionSchema";
export { applyAdminExpansion } from "./adminExpansion";
export { hasPermission, readPermission } from "./hasPermission";
