import type { PartialPermissionTree } from "@vornhal/model/permissions";
import { showModalImperative } from "@/core/modals";
import { ConfirmDialog, showToast } from "@/shared/kit";
import { openLifecycleHistory } from "@/features/sourcing";
import { generatePurchaseOrder } from "./generatePurchaseOrder";
import { openQuotationForm } from "./openQuotationForm";
import { QuotationRevisionHistory } from "./quotation/QuotationRevisionHistory";
import { SendFollowUpModal } from "./SendFollowUpModal";
import { changeVendorState, type VendorDetail } from "./vendorDetailRequests";
import { VendorMailHistory } from "./VendorMailHistory";
import type { VendorMenuId } from "./vendorMenu";

export type VendorMenuContext = {
  eventId: string;
  detail: VendorDetail;
  permissions: PartialPermissionTree | undefined;
  reload: () => void;
  navigate: (path: string) => void;
};

const vendorChanges = {
  close: {
    title: "Close Enquiry?",
    description:
      "This vendor's invitation will be closed — no further quotes will be accepted from them. Other vendors on this RFQ stay open. You can undo this later via Reopen.",
    confirmLabel: "Close enquiry",
    danger: true,
    done: "Vendor closed",
    failed: "Failed to close enquiry",
  },
  reopen: {
    title: "Reopen Vendor?",
    description:
      "This vendor's invitation returns to the status it was in before the close (typically Emailed or Quoted). Other vendors are unaffected.",
    confirmLabel: "Reopen vendor",
    danger: false,
    done: "Vendor reopened",
    failed: "Failed to reopen vendor",
  },
} as const;

/** Confirms, then closes or reopens this vendor and reloads the page. */
async function changeVendor(change: keyof typeof vendorChanges, { eventId, detail, reload }: VendorMenuContext) {
  const texts = vendorChanges[change];
  const confirmed = await showModalImperative<boolean>(
    (res) => (
      <ConfirmDialog
        title={texts.title}
        description={texts.description}
        confirmLabel={texts.confirmLabel}
        cancelLabel="Go back"
        danger={texts.danger}
        res={res}
      />
    ),
    { size: "sm", closeOnBackdropClick: false },
  );
  if (!confirmed) return;
  const result = await changeVendorState(change, eventId, detail.invitation._id, texts.failed);
  if (!result.ok) {
    showToast(result.message || texts.failed, { variant: "danger" });
    return;
  }
  showToast(texts.done, { variant: "success" });
  reload();
}

/** Runs one entry of the vendor page's action menu. */
export async function runVendorMenuEntry(id: VendorMenuId, context: VendorMenuContext): Promise<void> {
  const { eventId, detail, permissions, reload, navigate } = context;
  const vendorInvitationId = detail.invitation._id;
  switch (id) {
    case "mail-history":
      await showModalImperative<void>((res) => <VendorMailHistory eventId={eventId} vendorInvitationId={vendorInvitationId} res={res} />, {
        size: "xl",
      });
      return;
    case "send-followup":
      if (await showModalImperative<boolean>((res) => <SendFollowUpModal detail={detail} res={res} />, { size: "sm", closeOnBackdropClick: false }))
        reload();
      return;
    case "revision-history":
      await showModalImperative<void>(
        (res) => (
          <QuotationRevisionHistory
            history={detail.invitation.quotationHistory ?? []}
            currentQuotation={detail.invitation.quotation ?? null}
            products={detail.lineItems.map((line) => ({ _id: line._id, productCodeName: line.productCodeName ?? "" }))}
            onClose={() => res()}
          />
        ),
        { size: "2xl" },
      );
      return;
    case "fill-rate":
      await openQuotationForm(detail, permissions, reload);
      return;
    case "generate-po":
      await generatePurchaseOrder({ eventId, invitationId: vendorInvitationId, supplierId: detail.supplier?._id, permissions }, navigate);
      return;
    case "close-vendor":
      await changeVendor("close", context);
      return;
    case "reopen-vendor":
      await changeVendor("reopen", context);
      return;
    case "vendor-history":
      await openLifecycleHistory({ eventId, vendorInvitationId });
      return;
  }
}
