import type { PartialPermissionTree } from "@vornhal/model/permissions";
import { showModalImperative } from "@/core/modals";
import { showToast } from "@/shared/kit";
import type { QuotationRead } from "./quotation/quotationRead";
import { VendorQuotationForm } from "./quotation/VendorQuotationForm";
import { DRAFT_ON_PORTAL, mayFillQuotation } from "./vendorMenu";
import { submitStaffQuotation, type VendorDetail } from "./vendorDetailRequests";

export const NOT_FILLABLE = "This vendor's quotation cannot be filled in by staff now.";

/**
 * Opens the staff quotation form over the page, with the prefill when one is given, else the
 * vendor's current quotation. It opens only while the fill rule holds (a portal quotation or
 * draft stays the supplier's); otherwise a warning says why. Calls `onSaved` after a save.
 */
export async function openQuotationForm(
  detail: VendorDetail,
  permissions: PartialPermissionTree | undefined,
  onSaved: () => void,
  prefill?: QuotationRead,
): Promise<void> {
  if (!mayFillQuotation(detail, permissions)) {
    showToast(detail.hasDraft ? DRAFT_ON_PORTAL : NOT_FILLABLE, { variant: "warning" });
    return;
  }
  let saved = false;
  const onSubmit = async (quotation: Parameters<typeof submitStaffQuotation>[1]) => {
    const result = await submitStaffQuotation(detail.invitation._id, quotation);
    if (!result.ok) {
      showToast(result.message || "Failed to submit", { variant: "danger" });
      return false;
    }
    showToast("Quotation saved", { variant: "success" });
    saved = true;
    return true;
  };
  const invitation = {
    _id: detail.invitation._id,
    lineItemIds: detail.invitation.lineItemIds,
    quotation: prefill ?? detail.invitation.quotation ?? null,
  };
  const eventLineItems = detail.lineItems.map((line) => ({
    _id: line._id,
    quantity: line.quantity,
    description: line.description,
    productCode: { productCode: line.productCodeName ?? "" },
  }));
  await showModalImperative((res) => <VendorQuotationForm invitation={invitation} eventLineItems={eventLineItems} res={res} onSubmit={onSubmit} />, {
    size: "2xl",
    closeOnBackdropClick: false,
  });
  if (saved) onSaved();
}
