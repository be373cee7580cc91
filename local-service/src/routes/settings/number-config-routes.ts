import { poNumberPeekRequest } from "@vornhal/model/requests";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import { readCounter, setCounter } from "../../store/document-counters.ts";
import { previewPoNumber } from "../procurement/po-numbers.ts";
import {
  poNumberConfig,
  quotationNumberConfig,
  readNumberConfig,
  rfqNumberConfig,
  writeNumberConfig,
  type NumberConfigKind,
} from "./number-configs.ts";

export { counterResetBody as resetCounterBody } from "@vornhal/model/requests";

/** Reads, format saves and counter resets of one number configuration; anyone signed in may read. */
function numberConfigRoutes(ctx: ServiceContext, kind: NumberConfigKind): Route[] {
  return [
    signedInRoute({
      request: kind.requests.get,
      access: { kind: "session" },
      handle: ({ session }) => {
        const { format, autoMode } = readNumberConfig(ctx.store, session.firmId, kind);
        const counter = readCounter(ctx.store, session.firmId, kind.counter);
        return ok(kind.hasAutoMode ? { format, autoMode, counter } : { format, counter });
      },
    }),
    signedInRoute({
      request: kind.requests.updateFormat,
      access: { kind: "session", permissions: kind.writers },
      handle: ({ body, session }) => {
        const changes = parseBody(kind.requests.updateFormat.body, body) as { format: object; autoMode?: boolean };
        writeNumberConfig(ctx.store, session.firmId, kind, changes);
        return ok(readNumberConfig(ctx.store, session.firmId, kind), kind.savedMessage);
      },
    }),
    signedInRoute({
      request: kind.requests.resetCounter,
      access: { kind: "session", permissions: kind.writers },
      handle: ({ body, session }) => {
        const { value } = parseBody(kind.requests.resetCounter.body, body);
        setCounter(ctx.store, session.firmId, kind.counter, value);
        return ok({ counter: value }, `Counter set to ${value}`);
      },
    }),
  ];
}

/** The quotation, RFQ and purchase-order number configurations, and the purchase-order forms' peek at the next number. */
export function numberFormatRoutes(ctx: ServiceContext): Route[] {
  return [
    ...numberConfigRoutes(ctx, quotationNumberConfig),
    ...numberConfigRoutes(ctx, rfqNumberConfig),
    ...numberConfigRoutes(ctx, poNumberConfig),
    signedInRoute({
      request: poNumberPeekRequest,
      access: { kind: "session" },
      // Reads counter + 1 and reserves nothing: the counter moves only when a PO is sent.
      handle: ({ session }) => ok(previewPoNumber(ctx.store, session.firmId)),
    }),
  ];
}
