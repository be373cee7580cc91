import type { ComponentType } from "react";
import type { PurchaseOrderArrivalLines } from "@vornhal/model/records/purchaseOrderArrivalLines";
import type { PurchaseOrderChargeRead, PurchaseOrderStatus } from "@vornhal/model/records/purchaseOrderRecords";
import { showModalImperative, type ModalOptions, type ModalResolve } from "@/core/modals";
import { showToast } from "@/shared/kit/showToast";

/** A line of the enquiry as the supplier comparison reads it. */
export type ComparedLine = { _id?: string; nameOfProductCode?: string | null; idOfProductCode: string };

/** What the sales pages hand to each procurement and dispatch modal they open. */
export type SourcingModalProps = {
  SupplierComparisonModal: { sourceEnquiryId: string; sourceEnquiryProductOid?: string; products: ComparedLine[] };
  GeneratePoSupplierMatchModal: { sourceType: "enquiry" | "order"; sourceId: string };
  LinkedPurchaseOrdersModal: { sourceEnquiryId?: string; orderId?: string; statuses?: string[]; title?: string };
  EnquiryEditHistory: { id: string };
  SendHistoryModal: { enquiryId?: string; orderId?: string };
  /** The delivery or return entry form of a sales order; resolves {success: true} after a successful submission. */
  DeliveryEntryForm: { orderId: string; mode: "delivery" | "return" };
  DeliveryHistoryModal: { orderId: string; customerName?: string };
  /** Resolves { mutated: true } when a delivery note it showed changed the order. */
  AttachChallanModal: { orderId: string };
  OrderNotesModal: { orderId: string; enquiryId?: string };
  QuotationAttachmentsModal: { orderId: string };
  AdditionalAttachmentsModal: { orderId: string; canAdd: boolean; canRemove: boolean };
  /**
   * One delivery entry; read-only hides approve, reject and the open-order action. The dispatch desk passes the
   * listed entry, the approve and reject rights it decided, and, for a deleted entry, its deletion snapshot.
   */
  DeliveryApprovalView: {
    deliveryId: string;
    readOnly?: boolean;
    delivery?: unknown;
    canApprove?: boolean;
    canReject?: boolean;
    showOpenOrder?: boolean;
    onActionDone?: () => void;
    deletionMeta?: { byName: string; at: string | number | null; statusAtDeletion: string };
  };
  /** One delivery note; given an order it may offer linking to it. Resolves { mutated } when it changed or removed the note. */
  DeliveryChallanViewModal: { challanId: string; salesOrderId?: string };
  /** A product code's stock, sales, purchases and movements, from a purchase-order line; opened at size 2xl. */
  ProductStockAnalyticsModal: { productCodeId: string | null; productCodeName?: string; productHeadId?: string | null; productHeadName?: string };
  /** A purchase order's additional charges, editable in a draft; `onSaved` runs after a save. */
  PurchaseOrderChargesModal: { purchaseOrderId: string; isDraft: boolean; initialCharges: PurchaseOrderChargeRead[]; onSaved: () => void };
  /** A purchase order's shared note and files. */
  PurchaseOrderNotesModal: { purchaseOrderId: string; poStatus: PurchaseOrderStatus };
  /** The stock arrivals recorded against a purchase order. */
  PurchaseOrderArrivalHistory: { purchaseOrderId: string; poNumber: string };
  /** A new arrival against a purchase order's lines still to receive; resolves true after a successful upload. */
  PurchaseOrderArrivalEntry: { po: PurchaseOrderArrivalLines };
};

export type SourcingModalName = keyof SourcingModalProps;

type SourcingModalComponent<K extends SourcingModalName> = ComponentType<SourcingModalProps[K] & { res: ModalResolve }>;

export const NOT_AVAILABLE_YET = "This page is not available in this version yet.";

const components: { [K in SourcingModalName]?: SourcingModalComponent<K> } = {};

/**
 * The procurement, dispatch and inventory subsystems register their modals here at start, so that the sales pages open
 * them by name without importing them; a later registration replaces an earlier one.
 */
export function registerSourcingModal<K extends SourcingModalName>(name: K, component: SourcingModalComponent<K>): () => void {
  (components as Record<K, SourcingModalComponent<K>>)[name] = component;
  return () => {
    if (components[name] === component) delete components[name];
  };
}

/** Opens a registered modal with the caller's size and backdrop rule; resolves with what it closed with. */
export async function openRegisteredModal<K extends SourcingModalName>(
  name: K,
  props: SourcingModalProps[K],
  options: ModalOptions,
): Promise<unknown> {
  // The registration ties each name to its props; here any registered component takes what it was given.
  const Component = components[name] as ComponentType<Record<string, unknown>> | undefined;
  if (!Component) {
    showToast(NOT_AVAILABLE_YET, { variant: "warning" });
    return undefined;
  }
  return showModalImperative((res) => <Component {...props} res={res} />, options);
}

/** Opens a registered modal with the caller's size and backdrop rule; resolves when it closes. */
export async function openSourcingModal<K extends SourcingModalName>(name: K, props: SourcingModalProps[K], options: ModalOptions): Promise<void> {
  await openRegisteredModal(name, props, options);
}
