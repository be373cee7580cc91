export { usePerm } from "./usePerm";
export { defaultCurrentUserSource, type CurrentUserSource, type CurrentUserState } from "./currentUserSource";
export { hasPermission, readPermission, type PermissionPath } from "../model/permissions";
