export { usePerm } from "./usePerm";
export type { CurrentUserSource, CurrentUserState } from "./currentUserSource";
export { hasPermission, readPermission, type PermissionPath } from "@vornhal/model/permissions";
