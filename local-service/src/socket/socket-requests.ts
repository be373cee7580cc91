import { failureEnvelope, successEnvelope } from "@vornhal/model/serviceReply";
import type { Session } from "../auth/session-registry.ts";
import type { ServiceContext } from "../service-context.ts";

/**
 * Requests over the socket ("req-res"). Pages use HTTP today; the socket answers a
 * liveness check and refuses every other route in the envelope pages read.
 */
export async function answerSocketRequest(_ctx: ServiceContext, _session: Session, route: string, _payload: unknown): Promise<unknown> {
  if (route === "ping") return successEnvelope({ at: Date.now() });
  return failureEnvelope(`Unknown route: ${route}`, "NOT_FOUND");
}
