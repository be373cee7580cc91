import { z } from "zod";
import { ok } from "../http/reply.ts";
import { publicRoute, type Route } from "../http/router.ts";
import { parseBody } from "../http/validate.ts";
import type { ServiceContext } from "../service-context.ts";

/** The fields the client sends, bounded as the client bounds them (with room for the path). */
const crashReportSchema = z.strictObject({
  message: z.string().min(1, "A crash report needs a message.").max(2_000),
  stack: z.string().max(8_000),
  componentStack: z.string().max(8_000),
  route: z.string().max(2_048),
  appType: z.enum(["desktop", "web"]),
  appVersion: z.string().min(1).max(32),
  userAgent: z.string().max(500),
});

export type ClientCrashReport = z.infer<typeof crashReportSchema> & { receivedAt: string };

/** How many reports the stand-in keeps; older ones are dropped. */
export const keptCrashReports = 100;

/**
 * "/api/v1/client-crash/report": the client's crash screen reports here, signed in or not
 * (a crash can happen on the sign-in screen), so the route is public; the body is checked
 * field by field and the stand-in keeps only the latest reports, in memory.
 */
export function crashRoutes(_ctx: ServiceContext, reports: ClientCrashReport[] = []): Route[] {
  return [
    publicRoute({
      path: "/api/v1/client-crash/report",
      access: { kind: "public" },
      handle: ({ body }) => {
        const report = parseBody(crashReportSchema, body);
        reports.push({ ...report, receivedAt: new Date().toISOString() });
        if (reports.length > keptCrashReports) reports.splice(0, reports.length - keptCrashReports);
        console.log(`[local-service] client crash report (${report.appType} ${report.appVersion}) on ${report.route.slice(0, 200)}`);
        return ok(null, "Crash report received");
      },
    }),
  ];
}
