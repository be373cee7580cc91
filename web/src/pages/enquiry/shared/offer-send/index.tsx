import type { EnquiryRead } from "@vornhal/model";

/*
 * Turning an enquiry into a quotation mail: the PDF's subject, terms and columns with a
 * preview, then the mail's subject and recipients, sent at once or queued for approval.
 * The enquiry details page and the enquiry bank open it in the modal stack ("xl").
 */

export type OfferSendProps = {
  id: string;
  /** The enquiry in its view shape. */
  Enquiry: EnquiryRead;
  /** Called when the dialog is done; `sent` is true after a send or a queueing. */
  onClose: (sent?: boolean) => void;
};

export const OfferSend = (_props: OfferSendProps) => <p className="p-4 text-sm text-muted">This page is not available in this version yet.</p>;
