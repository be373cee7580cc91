export { EnquiryFormBody } from "./EnquiryFormBody";
export { useEnquiryForm, type EnquiryFormApi } from "./useEnquiryForm";
export { loadedEnquiry, type LoadKind, type LoadedEnquiry } from "./loadedEnquiry";
export { addBody, copyBody, draftBody, editBody, type EditCarry } from "./enquiryPayloads";
export { checkBeforeSaving, formValuesFor, sendNewEnquiry, sendSave, underLoader, type LoaderText } from "./enquirySaving";
export { useLoadedRecord } from "./useLoadedRecord";
export {
  registerLineAnalyticsModal,
  registerLineSupplierComparisonModal,
  registerEnquiryQuickView,
  openEnquiryQuickView,
  type LineAnalyticsActions,
  type LineAnalyticsContext,
  type LineSupplierComparisonContext,
} from "./lineModalRegistry";
