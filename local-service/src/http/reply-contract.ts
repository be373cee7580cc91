import { checkReply } from "@vornhal/model/requests";
import { ApiError } from "./api-error.ts";
import type { Reply } from "./reply.ts";
import type { Route } from "./router.ts";

/**
 * Holds a success to the reply the route's request declares: a reply the client could
 * not read is the service's fault, answered as one rather than sent on.
 */
export function keptToContract(route: Route, result: Reply): Reply {
  const declared = route.request;
  if (declared?.replies !== "json" || result.kind !== "json" || result.status !== 200) return result;
  const envelope = result.body as Record<string, unknown>;
  if (envelope.success !== true) return result;
  const checked = checkReply(declared, envelope);
  if (checked.ok) return result;
  console.error(`[contract] ${declared.path}: reply does not match its declaration, fields ${checked.fields.join(", ")}`);
  throw new ApiError(500, "REPLY_BROKE_CONTRACT", "The service sent a malformed reply.", { fields: checked.fields });
}
