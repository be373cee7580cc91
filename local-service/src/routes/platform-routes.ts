import type { Route } from "../http/router.ts";
import type { ServiceContext } from "../service-context.ts";
import { aiRoutes } from "./ai-routes.ts";
import { authRoutes } from "./auth-routes.ts";
import { crashRoutes } from "./crash-routes.ts";
import { emailRoutes } from "./email-routes.ts";
import { firmRoutes } from "./firm-routes.ts";
import { lookupRoutes } from "./lookup-routes.ts";
import { notificationRoutes } from "./notification-routes.ts";
import { onboardingRoutes } from "./onboarding-routes.ts";
import { recordsRoutes } from "./records-routes.ts";
import { recoveryRoutes } from "./recovery-routes.ts";
import { restoreRoutes } from "./restore-routes.ts";
import { versionRoutes } from "./version-routes.ts";
import { whereUsedAndDeleteRoutes } from "./where-used-routes.ts";

/**
 * What every page stands on: version, sign-in and recovery, first-login onboarding, the firm,
 * the shared record reads and lookups, where-used and delete, the assistant, crash reports,
 * notifications, the firm-backup restore and the mail accounts a sender may use.
 */
export function platformRoutes(ctx: ServiceContext): Route[] {
  return [
    ...versionRoutes(ctx),
    ...authRoutes(ctx),
    ...recoveryRoutes(ctx),
    ...onboardingRoutes(ctx),
    ...firmRoutes(ctx),
    ...recordsRoutes(ctx),
    ...lookupRoutes(ctx),
    ...whereUsedAndDeleteRoutes(ctx),
    ...aiRoutes(ctx),
    ...crashRoutes(ctx),
    ...notificationRoutes(ctx),
    ...restoreRoutes(ctx),
    ...emailRoutes(ctx),
  ];
}
