import { firmKind, userKind } from "../../users/user-records.ts";
import type { DocumentCounterName } from "../document-counters.ts";
import type { NewRecord } from "../record-store.ts";
import type { PreparedSeed } from "../seed-loader.ts";
import { generateMasterRecords, type MasterSizes } from "./master-records.ts";
import { generatePurchaseOrders, generateRfqs } from "./procurement-records.ts";
import { generateEnquiries, generateOrders, type SalesSizes } from "./sales-records.ts";
import { idRanges, scaleId, ScaleContext } from "./scale-context.ts";
import { writeStockLedger } from "./stock-records.ts";

export interface ScaleSizes extends MasterSizes, SalesSizes {
  readonly rfqs: number;
  readonly purchaseOrders: number;
  readonly movements: number;
}

/** The firm a few years old that lists are measured on. */
export const scaleSizes: ScaleSizes = {
  customers: 2000,
  suppliers: 1000,
  heads: 500,
  codesPerHead: 10,
  racks: 200,
  enquiries: 10_000,
  orders: 5000,
  rfqs: 3000,
  purchaseOrders: 5000,
  movements: 50_000,
};

/** What a generation made: its seed number, the records of each kind and how long it took. */
export interface ScaleReport {
  readonly seedNumber: number;
  readonly counts: Readonly<Record<string, number>>;
  readonly milliseconds: number;
}

const counterKind = "DocumentCounter";

function demoFacts(demo: PreparedSeed) {
  const firm = demo.entries.find((entry) => entry.kind === firmKind)?.record;
  if (!firm?._id) throw new Error("scale seed: the demo seed has no firm");
  const firmId = firm._id;
  const ofFirm = (kind: string) => demo.entries.filter((entry) => entry.kind === kind && entry.record.firmId === firmId).map((entry) => entry.record);
  const users = ofFirm(userKind);
  const userIds = ["admin", "sales", "clerk"]
    .map((username) => users.find((user) => user.username === username)?._id)
    .filter((id) => id !== undefined);
  if (userIds[0] === undefined || users[0]?.username === undefined) throw new Error("scale seed: the demo firm has no admin user");
  const counterOf = (name: DocumentCounterName) => Number(ofFirm(counterKind).find((counter) => counter.name === name)?.value ?? 0);
  return {
    firmId,
    userIds,
    unitIds: ofFirm("ProductUnit").map((unit) => unit._id!),
    folderIds: ofFirm("EnquiryFolder").map((folder) => folder._id!),
    counterOf,
  };
}

/** The demo's counters moved on past the generated numbers; a counter the demo lacks is added. */
function withCounters(entries: PreparedSeed["entries"], firmId: string, values: Readonly<Partial<Record<DocumentCounterName, number>>>) {
  const named = new Set<string>();
  const out = entries.map((entry) => {
    const name = entry.record.name as DocumentCounterName;
    if (entry.kind !== counterKind || entry.record.firmId !== firmId || !(name in values)) return entry;
    named.add(name);
    return { kind: counterKind, record: { ...entry.record, value: values[name] } };
  });
  Object.entries(values).forEach(([name, value], index) => {
    if (!named.has(name)) out.push({ kind: counterKind, record: { _id: scaleId(idRanges.counter, index + 1), firmId, name, value } as NewRecord });
  });
  return out;
}

/**
 * The scale firm: the demo seed (its firm, users, rights and records) with generated records of the
 * demo firm added, the same for the same seed number. Document counters continue after the
 * generated numbers.
 */
export function generateScaleFirm(demo: PreparedSeed, seedNumber: number, sizes: ScaleSizes = scaleSizes): PreparedSeed & { report: ScaleReport } {
  const started = performance.now();
  const facts = demoFacts(demo);
  const ctx = new ScaleContext(seedNumber, facts.firmId, facts.userIds);
  const masters = generateMasterRecords(ctx, sizes, facts.unitIds);
  const sales = generateEnquiries(ctx, masters, sizes.enquiries, facts.counterOf("quotation"), facts.folderIds);
  const deliveries = generateOrders(ctx, masters, sales.enquiries, sizes.orders);
  const rfqs = generateRfqs(ctx, masters, sales.enquiries, sizes.rfqs, facts.counterOf("rfq"));
  const purchases = generatePurchaseOrders(ctx, masters, sizes.purchaseOrders, facts.counterOf("purchaseOrder"));
  writeStockLedger(ctx, masters, [...purchases.movements, ...deliveries], sizes.movements);
  const entries = [
    ...withCounters(demo.entries, facts.firmId, {
      quotation: sales.lastQuotationBase,
      rfq: rfqs.lastRfqBase,
      purchaseOrder: purchases.lastPoBase,
    }),
    ...ctx.entries,
  ];
  return {
    ...demo,
    entries,
    report: { seedNumber, counts: ctx.recordCounts(), milliseconds: Math.round(performance.now() - started) },
  };
}
