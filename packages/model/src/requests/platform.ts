import { z } from "zod";
import { defineRequest } from "./serviceRequest";

/** The client version the service considers current, at the top level of the reply. */
export const versionRequest = defineRequest("/api/version", {
  body: z.object({}),
  reply: z.unknown(),
  extras: z.object({ currentVersion: z.string() }),
  announcesVersion: true,
});

/** What the crash screen sends, bounded as the client bounds it (with room for the path). */
export const clientCrashReportSchema = z.strictObject({
  message: z.string().min(1, "A crash report needs a message.").max(2_000),
  stack: z.string().max(8_000),
  componentStack: z.string().max(8_000),
  route: z.string().max(2_048),
  appType: z.enum(["desktop", "web"]),
  appVersion: z.string().min(1).max(32),
  userAgent: z.string().max(500),
});

export type ClientCrashReport = z.infer<typeof clientCrashReportSchema>;

export const clientCrashReportRequest = defineRequest("/api/v1/client-crash/report", {
  body: clientCrashReportSchema,
  reply: z.null(),
});
