import type { Route } from "../../http/router.ts";
import type { ServiceContext } from "../../service-context.ts";
import { miscSettingsRoutes } from "./misc-settings-routes.ts";
import { numberFormatRoutes } from "./number-config-routes.ts";

/** The settings requests: document numbering and the firm's miscellaneous settings. */
export const settingsRoutes = (ctx: ServiceContext): Route[] => [...numberFormatRoutes(ctx), ...miscSettingsRoutes(ctx)];
