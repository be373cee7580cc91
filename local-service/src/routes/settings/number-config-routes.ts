import { poNumberPeekRequest } from "@vornhal/model/requests";
import { counterValueSchema } from "@vornhal/model/numbering";
import { z } from "zod";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import { readCounter, setCounter } from "../../store/document-counters.ts";
import { previewPoNumber } from "../procurement/po-numbers.ts";
import { poNumberConfig, quotationNumberConfig, readNumberConfig, rfqNumberConfig, writeNumberConfig, type NumberConfigKind } from "./number-configs.ts";

export const resetCounterBody = z.object({ value: counterValueSchema });

/** Reads, format saves and counter resets of one number configuration; anyone signed in may read. */
function numberConfigRoutes(ctx: ServiceContext, kind: NumberConfigKind): Route[] {
  const updateBody = z.object({ format: kind.schema, ...(kind.hasAutoMode ? { autoMode: z.boolean({ error: "Numbering mode must be true or false" }).optional() } : {}) });
  return [
    signedInRoute({
      path: `${kind.basePath}/get`,
      access: { kind: "session" },
      handle: ({ session }) => {
        const { format, autoMode } = readNumberConfig(ctx.store, session.firmId, kind);
        const counter = readCounter(ctx.store, session.firmId, kind.counter);
        return ok(kind.hasAutoMode ? { format, autoMode, counter } : { format, counter });
      },
    }),
    signedInRoute({
      path: `${kind.basePath}/update-format`,
      access: { kind: "session", permissions: kind.writers },
      handle: ({ body, session }) => {
        const changes = parseBody(updateBody, body) as { format: object; autoMode?: boolean };
        writeNumberConfig(ctx.store, session.firmId, kind, changes);
        return ok(readNumberConfig(ctx.store, session.firmId, kind), kind.savedMessage);
      },
    }),
    signedInRoute({
      path: `${kind.basePath}/reset-counter`,
      access: { kind: "session", permissions: kind.writers },
      handle: ({ body, session }) => {
        const { value } = parseBody(resetCounterBody, body);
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
