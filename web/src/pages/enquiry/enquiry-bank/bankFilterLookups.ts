import { formatUserName } from "@/shared/format";
import { enquiryCreatorsRequest, enquiryFolderViewRequest, type EnquiryFolderRecord, type UserChoice } from "@vornhal/model/requests";
import { sendRequest } from "@/core/service";

export type FolderRecord = EnquiryFolderRecord;
export type { UserChoice };

/** Every folder of the firm; nothing when they cannot be read. */
export async function loadAllFolders(): Promise<FolderRecord[]> {
  const result = await sendRequest(enquiryFolderViewRequest, { type: "index", index: { start: 0, end: 9999 } });
  return result.ok ? result.data : [];
}

/** The firm's users for "Created By"; nothing when they cannot be read. */
export async function loadUsers(): Promise<UserChoice[]> {
  const result = await sendRequest(enquiryCreatorsRequest, { hrMode: false });
  return result.ok ? result.data.users : [];
}

/** First and last name, else the user name, else "Unnamed". */
export function userLabel(user: UserChoice): string {
  return formatUserName(user, { fallback: "Unnamed" });
}
