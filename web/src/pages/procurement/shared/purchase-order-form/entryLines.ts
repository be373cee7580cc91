import { amountOf } from "@vornhal/model/records/enquiryAmounts";
import type { PurchaseOrderLineRead } from "@vornhal/model/records";
import { newPurchaseOrderLine, type PurchaseOrderFormLine } from "@/features/purchaseOrders";

/** The links of a line to the sales enquiry or order line it was ordered for. */
export type SourceLinks = {
  sourceEnquiryId?: string | null;
  sourceEnquiryProductOid?: string | null;
  sourceOrderId?: string | null;
  sourceOrderProductOid?: string | null;
};

/** A line of the entry form: the panel's fields, the stored line's identifier and its source links. */
export type EntryLine = PurchaseOrderFormLine & SourceLinks & { _id?: string };

const textOrNull = (value: unknown): string | null => (typeof value === "string" && value ? value : null);

/** A make list as identifiers: a string stays, a record gives its `_id`, anything else its text form. */
export function makeIds(make: unknown): string[] {
  if (!Array.isArray(make)) return [];
  return make
    .map((item) =>
      typeof item === "string"
        ? item
        : item && typeof item === "object" && "_id" in item
          ? String((item as { _id: unknown })._id)
          : String(item ?? ""),
    )
    .filter(Boolean);
}

/** A stored line as `view-one` or `copy` gives it; the make list may hold identifiers or make records. */
type StoredLine = SourceLinks &
  Partial<Pick<PurchaseOrderLineRead, "idOfProductHead" | "productHead" | "head" | "idOfProductCode" | "unit" | "hsnCode" | "description">> & {
    _id?: string;
    make?: unknown;
    quantity?: unknown;
    pricePerUnit?: unknown;
    discountInPercentage?: unknown;
    taxRateInPercentage?: unknown;
  };

const headOf = (line: StoredLine): string => line.idOfProductHead || line.productHead || line.head || "";

/** The form fields of a stored line, with no identifier and no source links. */
function storedFields(line: StoredLine): PurchaseOrderFormLine {
  return {
    productCategory: headOf(line),
    idOfProductCode: line.idOfProductCode ?? "",
    make: makeIds(line.make),
    unit: line.unit ?? "",
    quantity: amountOf(line.quantity),
    pricePerUnit: amountOf(line.pricePerUnit),
    hsnCode: amountOf(line.hsnCode),
    discountInPercentage: amountOf(line.discountInPercentage),
    taxRateInPercentage: amountOf(line.taxRateInPercentage),
    description: line.description ?? "",
  };
}

const linksOf = (line: SourceLinks): SourceLinks => ({
  sourceEnquiryId: textOrNull(line.sourceEnquiryId),
  sourceEnquiryProductOid: textOrNull(line.sourceEnquiryProductOid),
  sourceOrderId: textOrNull(line.sourceOrderId),
  sourceOrderProductOid: textOrNull(line.sourceOrderProductOid),
});

/**
 * A line of an order being edited or appended to: it keeps its identifier and its source links,
 * so saving the order's whole line list never cuts a line off the enquiry or sales order it serves.
 */
export const storedEntryLine = (line: StoredLine): EntryLine => ({
  ...storedFields(line),
  ...(line._id ? { _id: line._id } : {}),
  ...linksOf(line),
});

/** A line of an order being copied: a new line of a new order, with neither identifier nor links. */
export const copiedEntryLine = (line: StoredLine): EntryLine => storedFields(line);

/** A line of a vendor's quotation as `event/vendor-detail` lists it. */
export type QuotedVendorLine = {
  productCodeId?: string;
  productHeadId?: string | null;
  unitId?: string;
  makes?: Array<{ _id: string }>;
  quantity?: number;
  hsnCode?: string | number | null;
  description?: string;
  sourceEnquiryId?: string | null;
  sourceEnquiryProductOid?: string | null;
  quoted?: {
    rate?: number | null;
    taxRatePercent?: number | null;
    discountPercent?: number | null;
    isNoBid?: boolean | null;
    makeOffered?: string | null;
  } | null;
};

/** The lines a vendor quoted, no-bids and unquoted lines left out; the offered make comes before the requested ones. */
export function quotedEntryLines(lines: readonly QuotedVendorLine[]): EntryLine[] {
  return lines.flatMap((line) => {
    const quoted = line.quoted;
    if (!quoted || quoted.isNoBid) return [];
    const make = quoted.makeOffered || line.makes?.[0]?._id;
    return [
      {
        ...newPurchaseOrderLine(),
        productCategory: line.productHeadId ?? "",
        idOfProductCode: line.productCodeId ?? "",
        make: make ? [make] : [],
        unit: line.unitId ?? "",
        quantity: amountOf(line.quantity),
        pricePerUnit: amountOf(quoted.rate),
        discountInPercentage: amountOf(quoted.discountPercent),
        taxRateInPercentage: amountOf(quoted.taxRatePercent),
        hsnCode: amountOf(line.hsnCode),
        description: line.description ?? "",
        sourceEnquiryId: textOrNull(line.sourceEnquiryId),
        sourceEnquiryProductOid: textOrNull(line.sourceEnquiryProductOid),
      },
    ];
  });
}

/** A product of a sales enquiry or order that the chosen supplier can supply. */
export type MatchedSourceLine = SourceLinks & {
  productHeadId?: string;
  productCodeId?: string;
  makeId?: string;
  unitId?: string;
  quantity?: number;
  hsnCode?: string | number | null;
  description?: string;
};

/**
 * The matched products as lines: no rate or discount yet, and each line taxed at its code's
 * default rate where `defaultTaxRate` (asked once per distinct code) gives a finite number.
 */
export async function matchedEntryLines(
  products: readonly MatchedSourceLine[],
  defaultTaxRate: (codeId: string) => Promise<number | undefined>,
): Promise<EntryLine[]> {
  const codes = [...new Set(products.map((product) => product.productCodeId ?? "").filter(Boolean))];
  const rates = new Map(await Promise.all(codes.map(async (code) => [code, await defaultTaxRate(code)] as const)));
  return products.map((product) => {
    const rate = rates.get(product.productCodeId ?? "");
    return {
      ...newPurchaseOrderLine(),
      productCategory: product.productHeadId ?? "",
      idOfProductCode: product.productCodeId ?? "",
      make: product.makeId ? [product.makeId] : [],
      unit: product.unitId ?? "",
      quantity: amountOf(product.quantity),
      hsnCode: amountOf(product.hsnCode),
      taxRateInPercentage: typeof rate === "number" && Number.isFinite(rate) ? rate : 0,
      description: product.description ?? "",
      ...linksOf(product),
    };
  });
}
