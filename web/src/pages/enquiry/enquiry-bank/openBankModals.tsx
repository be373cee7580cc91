import type { EnquiryQuery } from "@vornhal/model/records/enquiryQuery";
import { globalLoader } from "@/core/loader";
import { showModalImperative } from "@/core/modals";
import { readEnquiry } from "@/features/sales/readEnquiry";
import { showToast } from "@/shared/kit";
import { OfferSend } from "../shared/offer-send";
import { EnquiryAdvancedFiltersModal } from "./EnquiryAdvancedFiltersModal";
import { ManageFoldersModal } from "./ManageFoldersModal";
import { QuotationNumberSearchModal, type QuotationCandidate } from "./QuotationNumberSearchModal";

/** The advanced filters over the current filter; settles with the new whole filter, or nothing. */
export const openAdvancedFilters = (query: EnquiryQuery) =>
  showModalImperative<EnquiryQuery>((resolve) => <EnquiryAdvancedFiltersModal query={query} onClose={resolve} />, {
    size: "xl",
    closeOnBackdropClick: true,
  });

/** The lookup by quotation number; settles with the chosen order or enquiry. */
export const openQuotationSearch = () =>
  showModalImperative<QuotationCandidate>((resolve) => <QuotationNumberSearchModal onClose={resolve} />, { size: "lg" });

export const openManageFolders = () => showModalImperative(() => <ManageFoldersModal />, { size: "cover", closeOnBackdropClick: false });

/** Loads the enquiry whole and opens its quotation dialog; settles when the dialog is done. */
export async function openOfferSend(id: string): Promise<boolean> {
  const token = globalLoader.show("Loading data...");
  const result = await readEnquiry(id);
  globalLoader.hide(token);
  if (!result.ok) {
    showToast(result.message, { variant: "danger" });
    return false;
  }
  const sent = await showModalImperative<boolean>(
    (resolve) => <OfferSend id={id} Enquiry={result.data} onClose={(done) => resolve(done === true)} />,
    {
      size: "xl",
    },
  );
  return sent === true;
}
