import { readCodeDetails } from "@/shared/productLines";
import { peekNextPoNumber } from "@/features/purchaseOrders";
import { appendedEntry, PURCHASE_ORDER_LIST, purchaseOrderViewPath, type EntryMember, type LoadOutcome } from "../entryMember";
import { matchedEntryLines } from "../entryLines";
import { fetchPurchaseOrder, fetchSupplierMatch } from "../entryRequests";
import { blankEntryValues } from "../useEntryLines";

export type FromSourceParams = { sourceType: string; sourceId: string; supplierId: string; draftPoId?: string };

const defaultTaxRate = async (codeId: string) => (await readCodeDetails(codeId))?.defaultTaxRate;

/** The sales enquiry's or order's word and page. */
export function sourceDocument(sourceType: string, sourceId: string) {
  const isEnquiry = sourceType === "enquiry";
  return {
    word: isEnquiry ? "enquiry" : "sales order",
    page: isEnquiry ? `/enquiry/view/${encodeURIComponent(sourceId)}` : `/enquiry/orders/${encodeURIComponent(sourceId)}`,
  };
}

async function loadFromSource({ sourceType, sourceId, supplierId, draftPoId }: FromSourceParams): Promise<LoadOutcome> {
  const document = sourceDocument(sourceType, sourceId);
  const noDraft: Promise<Awaited<ReturnType<typeof fetchPurchaseOrder>> | undefined> = Promise.resolve(undefined);
  const [match, draft, peek] = await Promise.all([
    fetchSupplierMatch(sourceType, sourceId, supplierId),
    draftPoId ? fetchPurchaseOrder(draftPoId, "Failed to load draft purchase order") : noDraft,
    peekNextPoNumber(),
  ]);
  if (!match.ok) return { ok: false, message: match.message, variant: "danger", to: document.page };
  const supplier = match.data?.suppliers?.find((entry) => entry.supplierId === supplierId);
  if (!supplier || !supplier.products?.length)
    return { ok: false, message: `This supplier no longer supplies any of this ${document.word}'s products.`, variant: "warning", to: document.page };
  const matched = await matchedEntryLines(supplier.products, defaultTaxRate);
  if (!draftPoId || !draft) {
    const values = {
      ...blankEntryValues(),
      idOfSupplier: supplierId,
      idOfSupplierContactPerson: supplier.contactPersonId ?? null,
      products: matched,
    };
    return {
      ok: true,
      entry: {
        values,
        autoNumbering: peek.autoMode,
        notice: `Pre-filled from this ${document.word}'s matched products. Fill in the rates, then save.`,
      },
    };
  }
  if (!draft.ok) return { ok: false, message: "Failed to load draft purchase order", variant: "danger", to: document.page };
  const draftView = purchaseOrderViewPath(draftPoId);
  if (draft.data.currentStatus !== "draft")
    return { ok: false, message: "That purchase order is no longer a draft.", variant: "danger", to: draftView };
  if (draft.data.idOfSupplier !== supplierId)
    return { ok: false, message: "That draft belongs to a different supplier.", variant: "danger", to: draftView };
  const texts = {
    separator: `Appended from this ${document.word}`,
    notice: `The draft's existing products are first; this ${document.word}'s products are appended below. Fill rates, then save.`,
  };
  return { ok: true, entry: appendedEntry(draft.data, matched, peek.autoMode, texts) };
}

/** A new order, or an append to a draft, from the products of a sales enquiry or order this supplier can supply. */
export const fromSourceMember = (params: FromSourceParams): EntryMember => {
  const { draftPoId } = params;
  const document = sourceDocument(params.sourceType, params.sourceId);
  const links = { sourcingEventId: null, vendorInvitationId: null };
  return {
    title: draftPoId ? "Append to Purchase Order" : "Generate Purchase Order",
    loader: ["Loading Purchase Order", `Pre-filling from the ${document.word}…`],
    load: async () => {
      try {
        return await loadFromSource(params);
      } catch (error) {
        const message = error instanceof Error && error.message ? error.message : "Failed to load";
        return { ok: false, message, variant: "danger", to: document.page };
      }
    },
    isEditPage: true,
    supplierLocked: true,
    contactLocked: true,
    saveLabel: "Save",
    cancelTo: document.page,
    save: draftPoId
      ? {
          subtitle: "Appending products…",
          path: "append-from-rfq",
          body: (fields, entry) => ({ _id: draftPoId, ...fields, ...entry?.draft, ...links }),
          success: "Products appended to purchase order",
          fallback: "Save failed",
          to: () => purchaseOrderViewPath(draftPoId),
        }
      : {
          subtitle: "Creating purchase order…",
          path: "add",
          body: (fields) => ({ ...fields, ...links }),
          success: "Purchase order created",
          fallback: "Save failed",
          to: (reply) => (reply?._id ? purchaseOrderViewPath(reply._id) : PURCHASE_ORDER_LIST),
        },
  };
};
