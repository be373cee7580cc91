import { flag } from "../catalogueEntries";

export const adminGroupPermissions = {
  exportDataAsBackup: flag(
    "Export Firm Backup",
    "Allows downloading a full backup of the firm's data. The backup holds every record; grant it to the owner only.",
  ),
  isAdmin: flag(
    "Firm Administrator",
    "Grants unrestricted access across every module — bypasses all other permissions, scopes, and caps. Only the firm owner should ever hold this; delegating it effectively makes the user a co-owner.",
  ),
} as const;
