import { restoreTokenCheckRequest, restoreUploadRequest } from "@vornhal/model/requests";
import { sendRequest } from "@/core/service/sendRequest";
import { uploadWithProgress } from "@/core/service/uploadWithProgress";
import { INVALID_LINK_TEXT, RESTORE_NOT_DONE_TEXT, UPLOAD_FAILED_TEXT, restoreCodeText } from "./restoreTexts";

export type FirmInfo = { firmName?: string; firmUsername?: string };

export type TokenCheck = { ok: true; firm: FirmInfo } | { ok: false; text: string };

/** Asks the service whether a restore token is good and which firm it restores. */
export async function verifyRestoreToken(token: string): Promise<TokenCheck> {
  const result = await sendRequest(restoreTokenCheckRequest, { token });
  if (result.ok) return { ok: true, firm: result.data };
  return { ok: false, text: restoreCodeText(result.code) ?? INVALID_LINK_TEXT };
}

export type UploadOutcome = { ok: true } | { ok: false; text: string };

type ReplyBody = { success?: unknown; code?: unknown; message?: unknown } | null;

const messageOf = (body: ReplyBody) => (typeof body?.message === "string" && body.message.trim() !== "" ? body.message : undefined);

/**
 * Uploads the archive in the form field `archive`, authenticated by the token
 * alone. A success status whose body says `success` false is a failure too.
 */
export async function uploadRestoreArchive(token: string, file: File, onProgress: (sent: number, total: number) => void): Promise<UploadOutcome> {
  let reply;
  try {
    reply = await uploadWithProgress({
      url: `${restoreUploadRequest.path}?token=${encodeURIComponent(token)}`,
      file,
      fieldName: "archive",
      onProgress,
    });
  } catch (error) {
    return { ok: false, text: error instanceof Error && error.message ? error.message : UPLOAD_FAILED_TEXT };
  }
  const body = (typeof reply.bodyJson === "object" ? reply.bodyJson : null) as ReplyBody;
  if (!reply.ok) {
    return { ok: false, text: restoreCodeText(body?.code) ?? messageOf(body) ?? `${UPLOAD_FAILED_TEXT} (${reply.status})` };
  }
  if (body?.success === false) {
    return { ok: false, text: restoreCodeText(body.code) ?? messageOf(body) ?? RESTORE_NOT_DONE_TEXT };
  }
  return { ok: true };
}
