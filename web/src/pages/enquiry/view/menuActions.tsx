import type { EnquiryRead } from "@vornhal/model";
import type { ReactElement } from "react";
import type { PartialPermissionTree } from "@vornhal/model/permissions";
import { showModalImperative } from "@/core/modals";
import { canEditAdditionalCharges } from "@/features/sales/enquiryRules";
import { runEnquiryOperation } from "@/features/sales/enquiryLifecycle";
import { openSourcingModal } from "@/features/sales/sourcingModalRegistry";
import { OfferSend } from "../shared/offer-send";
import {
  AssociatedPartyExpenseModal,
  AttachCustomerPoModal,
  EnquiryAdditionalChargesModal,
  EnquiryAttachmentsModal,
  EnquiryNotesModal,
} from "./documents";
import { lifecycleOperationOf, type MenuEntryId } from "./enquiryMenu";

/** What an entry acts on, and how the page follows up. */
export type MenuActionContext = {
  enquiry: EnquiryRead;
  permissions: PartialPermissionTree | null | undefined;
  reload: () => void;
  navigate: (path: string) => void;
};

const PLACED_STATUSES = ["sent", "partiallyArrived", "arrived", "cancelled"];

/** The enquiry's lines as the supplier comparison reads them. */
export const comparedLines = (enquiry: EnquiryRead) =>
  (enquiry.products ?? []).map((line) => ({ _id: line._id, nameOfProductCode: line.nameOfProductCode, idOfProductCode: line.idOfProductCode }));

/** Opens the supplier comparison for the enquiry, on one line when given. */
export const openSupplierComparison = (enquiry: EnquiryRead, lineId?: string) =>
  openSourcingModal(
    "SupplierComparisonModal",
    { sourceEnquiryId: enquiry._id, ...(lineId ? { sourceEnquiryProductOid: lineId } : {}), products: comparedLines(enquiry) },
    { size: "cover", closeOnBackdropClick: true },
  );

/** Opens a modal that may change the enquiry, and reads the enquiry again once it closes. */
async function openThenReload(
  context: MenuActionContext,
  render: (close: () => void) => ReactElement,
  options: Parameters<typeof showModalImperative>[1],
) {
  await showModalImperative((res) => render(() => res()), options);
  context.reload();
}

/** Carries out one entry of the enquiry's menu. */
export async function runMenuEntry(id: MenuEntryId, context: MenuActionContext): Promise<void> {
  const { enquiry, navigate, reload } = context;
  const operation = lifecycleOperationOf[id];
  if (operation) {
    await runEnquiryOperation(operation, enquiry, { reload, navigate });
    return;
  }
  switch (id) {
    case "edit":
      return navigate(`/enquiry/edit/${enquiry._id}`);
    case "copy":
      return navigate(`/enquiry/copy/${enquiry._id}`);
    case "rfq-cart":
      return navigate(`/procurement/add?fromEnquiry=${encodeURIComponent(enquiry._id)}`);
    case "send-quotation":
      return openThenReload(context, (close) => <OfferSend id={enquiry._id} Enquiry={enquiry} onClose={close} />, { size: "xl" });
    case "view-po":
      return openThenReload(context, (close) => <AttachCustomerPoModal Enquiry={enquiry} onClose={close} />, { size: "xl" });
    case "attachments":
      return openThenReload(
        context,
        (close) => <EnquiryAttachmentsModal enquiryId={enquiry._id} enquiry={enquiry} onRefresh={reload} onClose={close} />,
        { size: "2xl", closeOnBackdropClick: false },
      );
    case "revenue-share":
      return openThenReload(context, (close) => <AssociatedPartyExpenseModal Enquiry={enquiry} onClose={close} />, {
        size: "2xl",
        closeOnBackdropClick: false,
      });
    case "additional-charges":
      await showModalImperative(
        (res) => (
          <EnquiryAdditionalChargesModal
            enquiryId={enquiry._id}
            isEditable={canEditAdditionalCharges(enquiry, context.permissions)}
            initialCharges={enquiry.additionalCharges ?? []}
            onSaved={reload}
            onClose={() => res()}
          />
        ),
        { size: "2xl", closeOnBackdropClick: false },
      );
      return;
    case "universal-notes":
      await showModalImperative((res) => <EnquiryNotesModal enquiryId={enquiry._id} onClose={() => res()} />, {
        size: "2xl",
        closeOnBackdropClick: false,
      });
      return;
    case "generate-po":
      return openSourcingModal(
        "GeneratePoSupplierMatchModal",
        { sourceType: "enquiry", sourceId: enquiry._id },
        { size: "2xl", closeOnBackdropClick: true },
      );
    case "supplier-comparison":
      return openSupplierComparison(enquiry);
    case "linked-pos":
      return openSourcingModal(
        "LinkedPurchaseOrdersModal",
        { sourceEnquiryId: enquiry._id, statuses: PLACED_STATUSES, title: "Purchase Orders Placed" },
        { size: "2xl", closeOnBackdropClick: true },
      );
    case "draft-pos":
      return openSourcingModal(
        "LinkedPurchaseOrdersModal",
        { sourceEnquiryId: enquiry._id, statuses: ["draft"], title: "Draft Purchase Orders" },
        { size: "2xl", closeOnBackdropClick: true },
      );
    case "update-logs":
      return openSourcingModal("EnquiryEditHistory", { id: enquiry._id }, { size: "cover" });
    case "send-history":
      return openSourcingModal("SendHistoryModal", { enquiryId: enquiry._id }, { size: "2xl", closeOnBackdropClick: true });
  }
}
