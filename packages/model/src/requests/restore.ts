import { z } from "zod";
import { defineRequest } from "./serviceRequest";

/** Whether a restore link's token is good, and the firm it restores. */
export const restoreTokenCheckRequest = defineRequest("/api/firm-backup/verify-token", {
  body: z.object({ token: z.string().max(200) }),
  reply: z.object({ firmName: z.string(), firmUsername: z.string() }),
  announcesVersion: true,
});

/**
 * The backup archive, in the form field `archive`; the link's token travels in the query
 * (`?token=`), so the service can refuse before reading the archive.
 */
export const restoreUploadRequest = defineRequest("/api/firm-backup/restore", {
  body: z.object({}),
  sends: "form",
  reply: z.object({ firmUsername: z.string(), bytes: z.number() }),
});
