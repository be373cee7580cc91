import type { ServiceConfig } from "../config.ts";
import type { RecordStore, StoredRecord } from "../store/record-store.ts";

/** Record kinds of the tenant and its staff. */
export const firmKind = "Firm";
export const userKind = "User";
export const fileKind = "FileUpload";

/** Fields of a user record that never leave the service. */
const privateUserFields = ["passwordHash", "aadharDocument", "panDocument", "aadharNumber", "panNumber"] as const;

export function findFirmByUsername(store: RecordStore, firmUsername: string): StoredRecord | undefined {
  const wanted = firmUsername.trim().toLowerCase();
  return store.find(firmKind, (firm) => String(firm.username).toLowerCase() === wanted && firm.isDeleted !== true);
}

export function findUser(store: RecordStore, firmId: string, username: string): StoredRecord | undefined {
  const wanted = username.trim().toLowerCase();
  return store.list(userKind, firmId, (user) => String(user.username).toLowerCase() === wanted)[0];
}

export function permissionsOf(user: StoredRecord | undefined): unknown {
  return user?.permissions;
}

/** The user as the client receives it (`userData` of initMessage). */
export function publicUser(user: StoredRecord): Record<string, unknown> {
  const copy: Record<string, unknown> = { ...user };
  for (const field of privateUserFields) delete copy[field];
  return copy;
}

/** The firm profile of initMessage. */
export function firmProfile(firm: StoredRecord): Record<string, unknown> {
  return {
    username: firm.username,
    name: firm.name ?? "",
    email: firm.email ?? "",
    logo: firm.logo ?? null,
    address: firm.address ?? null,
    aiFeaturesEnabled: firm.aiFeaturesEnabled === true,
  };
}

/** The firm's storage usage: seeded document bytes plus the files uploaded since. */
export function storageState(config: ServiceConfig, store: RecordStore, firm: StoredRecord) {
  const quotaBytes = Number(firm.storageQuotaBytes ?? 0);
  const uploaded = store.list(fileKind, firm._id).reduce((sum, file) => sum + Number(file.size ?? 0), 0);
  const usedBytes = Number(firm.storageUsedDocumentsBytes ?? 0) + uploaded;
  const percent = quotaBytes > 0 ? Math.min(usedBytes / quotaBytes, 1) : 0;
  return {
    percent,
    usedBytes,
    quotaBytes,
    warn: quotaBytes > 0 && percent >= config.storageWarnAt,
    blockRoutes: quotaBytes > 0 && percent >= config.storageBlockAt,
  };
}
