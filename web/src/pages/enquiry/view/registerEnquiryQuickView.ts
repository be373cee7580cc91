import { showPageAsModal } from "@/core/modals";
import { registerEnquiryQuickView } from "../shared/form/lineModalRegistry";

/** Opens an enquiry's quick view as a page modal; its code loads on first use. */
export const openEnquiryQuickViewModal = (id: string) => void showPageAsModal(() => import("./EnquiryQuickView"), { id });

/**
 * Makes the quick view what the enquiry pages open for an enquiry (line analytics, the enquiry bank)
 * through `openEnquiryQuickView`. Runs at start, so it imports the registry alone, not the form.
 */
export function registerEnquiryQuickViewOpener(): void {
  registerEnquiryQuickView(openEnquiryQuickViewModal);
}
