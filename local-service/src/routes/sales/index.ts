import type { Route } from "../../http/router.ts";
import type { ServiceContext } from "../../service-context.ts";
import { assemblyCostComputeRoutes } from "./assembly-cost-routes.ts";
import { enquiryAttachmentsRoutes } from "./enquiry-attachments-routes.ts";
import { enquiryBankRoutes } from "./enquiry-bank-routes.ts";
import { enquiryChargesRoutes } from "./enquiry-charges-routes.ts";
import { enquiryDraftFormRoutes } from "./enquiry-draft-form-routes.ts";
import { enquiryDraftRoutes } from "./enquiry-draft-routes.ts";
import { enquiryEditLogRoutes } from "./enquiry-edit-log-routes.ts";
import { enquiryFolderRoutes } from "./enquiry-folder-routes.ts";
import { enquiryFormRoutes } from "./enquiry-form-routes.ts";
import { enquiryLifecycleRoutes } from "./enquiry-lifecycle-routes.ts";
import { enquiryNotesRoutes } from "./enquiry-notes-routes.ts";
import { enquiryPoRoutes } from "./enquiry-po-routes.ts";
import { enquiryProductRoutes } from "./enquiry-product-routes.ts";
import { followUpRoutes } from "./followup-routes.ts";
import { followUpSendRoutes } from "./followup-send-routes.ts";
import { orderConversionRoutes } from "./order-conversion-routes.ts";
import { orderViewRoutes } from "./order-view-routes.ts";
import { productAnalyticsRoutes } from "./product-analytics-routes.ts";
import { quotationDraftRoutes } from "./quotation-draft-routes.ts";
import { quotationQueueFileRoutes } from "./quotation-queue-file-routes.ts";
import { quotationQueueRoutes } from "./quotation-queue-routes.ts";
import { quotationSettingsRoutes } from "./quotation-settings-routes.ts";
import { ratePredictionRoutes } from "./rate-prediction-routes.ts";
import { sendHistoryRoutes } from "./send-history-routes.ts";
import { supplierComparisonRoutes } from "./supplier-comparison-routes.ts";

/** The requests of the enquiry pages: enquiries and their drafts, quotations, follow-ups, a sales order's view and the sales analytics. */
export function salesRoutes(ctx: ServiceContext): Route[] {
  return [
    ...enquiryDraftRoutes(ctx),
    ...enquiryProductRoutes(ctx),
    ...enquiryLifecycleRoutes(ctx),
    ...enquiryPoRoutes(ctx),
    ...enquiryChargesRoutes(ctx),
    ...enquiryAttachmentsRoutes(ctx),
    ...enquiryNotesRoutes(ctx),
    ...orderConversionRoutes(ctx),
    ...enquiryFormRoutes(ctx),
    ...enquiryDraftFormRoutes(ctx),
    ...enquiryBankRoutes(ctx),
    ...enquiryFolderRoutes(ctx),
    ...ratePredictionRoutes(ctx),
    ...quotationDraftRoutes(ctx),
    ...quotationQueueRoutes(ctx),
    ...enquiryEditLogRoutes(ctx),
    ...sendHistoryRoutes(ctx),
    ...followUpRoutes(ctx),
    ...followUpSendRoutes(ctx),
    ...quotationQueueFileRoutes(ctx),
    ...quotationSettingsRoutes(ctx),
    ...productAnalyticsRoutes(ctx),
    ...assemblyCostComputeRoutes(ctx),
    ...supplierComparisonRoutes(ctx),
    ...orderViewRoutes(ctx),
  ];
}
