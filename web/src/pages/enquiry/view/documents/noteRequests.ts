import { apiClient, callService } from "@/core/service";
import { storedFilesOf, type StoredFile } from "../../shared/documents/documentFiles";
import { sendNoteForm } from "../../shared/documents/sendNoteForm";

const BASE = "/api/v1/records/enquiry/notes";
export const NOTE_DOWNLOAD_PATH = `${BASE}/download`;

export type StoredNote = { html: string; attachments: StoredFile[] };

export async function loadNote(enquiryId: string) {
  const result = await callService<{ note?: { html?: unknown; attachments?: unknown } }>(apiClient.post(`${BASE}/get`, { enquiryId }), "Failed to load note");
  if (!result.ok) return result;
  const note = result.data?.note;
  const data: StoredNote = { html: typeof note?.html === "string" ? note.html : "", attachments: storedFilesOf(note?.attachments) };
  return { ...result, data };
}

export type NoteSubmission = { enquiryId: string; html: string; removeFileIds: readonly string[]; files: readonly File[] };

/** Saves the note's text, drops the files marked for removal and adds the new ones. */
export const saveNote = ({ enquiryId, html, removeFileIds, files }: NoteSubmission, onPercent: (percent: number) => void) =>
  sendNoteForm(`${BASE}/save`, { enquiryId, html }, removeFileIds, files, onPercent);
