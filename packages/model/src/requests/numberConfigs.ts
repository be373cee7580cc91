import { z } from "zod";
import { counterValueSchema, documentNumberFormatSchema, poNumberFormatSchema, rfqNumberFormatSchema } from "../numbering";
import { defineRequest } from "./serviceRequest";

/** The number configurations kept in a record of their own: quotations, RFQs and purchase orders. */
export const numberConfigKinds = ["quotation", "rfq", "po"] as const;
export type NumberConfigKind = (typeof numberConfigKinds)[number];

const basePaths = {
  quotation: "/api/v1/records/quotation-number-config",
  rfq: "/api/v1/procurement/rfq-number-config",
  po: "/api/v1/records/po-number-config",
} as const;

const formatSchemas = { quotation: documentNumberFormatSchema, rfq: rfqNumberFormatSchema, po: poNumberFormatSchema } as const;

/** A counter set by hand. */
export const counterResetBody = z.object({ value: counterValueSchema });

/** Purchase orders may be numbered by hand: their configuration holds `autoMode` beside the format. */
const autoModeOf = (kind: NumberConfigKind) =>
  kind === "po" ? { autoMode: z.boolean({ error: "Numbering mode must be true or false" }).optional() } : {};

function declareNumberConfig<K extends NumberConfigKind>(kind: K) {
  const base: (typeof basePaths)[NumberConfigKind] = basePaths[kind];
  const format = formatSchemas[kind] as (typeof formatSchemas)[K];
  return Object.freeze({
    /** The firm's format (a damaged field read as its default), the counter and, for POs, the mode (true unless set false). */
    get: defineRequest(`${base}/get`, { body: z.object({}), reply: z.object({ format, counter: z.number(), autoMode: z.boolean().optional() }) }),
    updateFormat: defineRequest(`${base}/update-format`, {
      body: z.object({ format, ...autoModeOf(kind) }),
      reply: z.object({ format, autoMode: z.boolean() }),
    }),
    resetCounter: defineRequest(`${base}/reset-counter`, { body: counterResetBody, reply: z.object({ counter: z.number() }) }),
  });
}

export type NumberConfigRequests<K extends NumberConfigKind = NumberConfigKind> = ReturnType<typeof declareNumberConfig<K>>;

const declared = new Map<NumberConfigKind, NumberConfigRequests>();

/** Reading, saving the format of and resetting the counter of one number configuration. */
export function numberConfigRequests<K extends NumberConfigKind>(kind: K): NumberConfigRequests<K> {
  const known = declared.get(kind) as NumberConfigRequests<K> | undefined;
  if (known) return known;
  const requests = declareNumberConfig(kind);
  declared.set(kind, requests as NumberConfigRequests);
  return requests;
}
