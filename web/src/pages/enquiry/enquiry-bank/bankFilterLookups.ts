import { formatUserName } from "@/shared/format";
import { apiClient, callService } from "@/core/service";

export type FolderRecord = { _id: string; name: string; description?: string; color?: string };
export type UserChoice = { _id: string; name?: string; firstName?: string; lastName?: string; username?: string };

/** Every folder of the firm; nothing when they cannot be read. */
export async function loadAllFolders(): Promise<FolderRecord[]> {
  const result = await callService<FolderRecord[]>(apiClient.post("/api/v1/records/enquiry-folder/view", { type: "index", index: { start: 0, end: 9999 } }));
  return result.ok && Array.isArray(result.data) ? result.data : [];
}

/** The firm's users for "Created By"; nothing when they cannot be read. */
export async function loadUsers(): Promise<UserChoice[]> {
  const result = await callService<{ users?: UserChoice[] }>(apiClient.post("/api/v1/users/list", { hrMode: false }));
  return result.ok && Array.isArray(result.data?.users) ? result.data.users : [];
}

/** First and last name, else the user name, else "Unnamed". */
export function userLabel(user: UserChoice): string {
  return formatUserName(user, { fallback: "Unnamed" });
}
