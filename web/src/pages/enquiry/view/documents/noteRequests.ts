import { enquiryNoteGetRequest, enquiryNoteSaveRequest } from "@vornhal/model/requests";
import { sendRequest } from "@/core/service";
import type { StoredFile } from "../../shared/documents/documentFiles";
import { sendNoteForm } from "../../shared/documents/sendNoteForm";

export type StoredNote = { html: string; attachments: StoredFile[] };

export async function loadNote(enquiryId: string) {
  const result = await sendRequest(enquiryNoteGetRequest, { enquiryId }, { fallback: "Failed to load note" });
  return result.ok ? { ...result, data: result.data.note } : result;
}

export type NoteSubmission = { enquiryId: string; html: string; removeFileIds: readonly string[]; files: readonly File[] };

/** Saves the note's text, drops the files marked for removal and adds the new ones. */
export const saveNote = ({ enquiryId, html, removeFileIds, files }: NoteSubmission, onPercent: (percent: number) => void) =>
  sendNoteForm(enquiryNoteSaveRequest, { enquiryId, html }, removeFileIds, files, onPercent);
