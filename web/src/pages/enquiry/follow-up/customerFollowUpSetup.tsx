import { followUpBulkSendRequest, followUpHistoryRequest, followUpLatestQuotationRequest } from "@vornhal/model/requests";
import { ProductCodeSearch, ProductHeadSearch } from "@/features/masterRecords";
import type { FollowUpFilterFields, FollowUpSendTarget, LatestMailSource, MailHistorySource, SentNoticeTexts } from "@/features/followUp";
import { ContactPersonSearch, CP } from "@/shared/pickers";
import { quotationQueueFiles } from "./queueFiles";

export const customerFollowUpTarget: FollowUpSendTarget = {
  request: followUpBulkSendRequest,
  idsField: "enquiryIds",
  useCase: "followupCustomer",
  explanation:
    "Each selected enquiry will receive its configured follow-up email. Gmail sends thread onto the original quotation where possible; others are composed fresh with the original quotation re-attached.",
  noAccountText: "No account is allowed for customer follow-ups. Ask an admin to configure the policy.",
};

export const customerFilterFields: FollowUpFilterFields = {
  partyKey: "idOfCustomer",
  contactKey: "idOfContactPerson",
  headKey: "idOfProductHead",
  codeKey: "idOfProductCode",
  Party: ({ value, onChange }) => <CP value={value} onChange={onChange} />,
  Contact: ({ parentId, value, onChange }) => <ContactPersonSearch customerId={parentId} value={value} onChange={onChange} />,
  Head: ({ value, onChange }) => <ProductHeadSearch value={value} onChange={onChange} />,
  Code: ({ parentId, value, onChange }) => <ProductCodeSearch headId={parentId} value={value} onChange={onChange} />,
};

export const customerSentNotice: SentNoticeTexts = {
  title: "Follow-ups sent",
  sentText: (count) => (count === 1 ? "A customer follow-up email was just sent." : `${count} customer follow-up emails were just sent.`),
};

export const customerHistory = (enquiryId: string): MailHistorySource => ({
  title: "Follow-up History",
  request: followUpHistoryRequest,
  body: { enquiryId },
  failureMessage: "Failed to load follow-up history.",
  emptyText: "No follow-ups sent for this enquiry yet.",
});

export const latestQuotation = (enquiryId: string): LatestMailSource => ({
  title: "Latest Quotation",
  request: followUpLatestQuotationRequest,
  body: { enquiryId },
  failureMessage: "Failed to load latest quotation.",
  noneText: "No successful quotation has been sent for this enquiry yet.",
  files: { calls: quotationQueueFiles, pdfName: "Quotation.pdf", pdfLabel: "Quotation PDF" },
  showCc: true,
});
