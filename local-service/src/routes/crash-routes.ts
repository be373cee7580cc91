import { clientCrashReportRequest, type ClientCrashReport as SentCrashReport } from "@vornhal/model/requests";
import { ok } from "../http/reply.ts";
import { publicRoute, type Route } from "../http/router.ts";
import { parseBody } from "../http/validate.ts";
import type { ServiceContext } from "../service-context.ts";

export type ClientCrashReport = SentCrashReport & { receivedAt: string };

/** How many reports the stand-in keeps; older ones are dropped. */
export const keptCrashReports = 100;

/**
 * The client's crash screen reports here, signed in or not
 * (a crash can happen on the sign-in screen), so the route is public; the body is checked
 * field by field and the stand-in keeps only the latest reports, in memory.
 */
export function crashRoutes(_ctx: ServiceContext, reports: ClientCrashReport[] = []): Route[] {
  return [
    publicRoute({
      request: clientCrashReportRequest,
      access: { kind: "public" },
      handle: ({ body }) => {
        const report = parseBody(clientCrashReportRequest.body, body);
        reports.push({ ...report, receivedAt: new Date().toISOString() });
        if (reports.length > keptCrashReports) reports.splice(0, reports.length - keptCrashReports);
        console.log(`[local-service] client crash report (${report.appType} ${report.appVersion}) on ${report.route.slice(0, 200)}`);
        return ok(null, "Crash report received");
      },
    }),
  ];
}
