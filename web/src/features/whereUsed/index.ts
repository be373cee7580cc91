export { tryDeleteWithCheck, CHILD_RECORDS_FALLBACK, type TryDeleteOptions } from "./tryDeleteWithCheck";
export { confirmAndDelete, type ConfirmAndDeleteOptions } from "./confirmAndDelete";
export { openWhereUsedModal, type OpenWhereUsedOptions } from "./openWhereUsedModal";
export { WhereUsedModal, type WhereUsedModalProps } from "./WhereUsedModal";
export { openRecordByType } from "./openRecordByType";
export { whereUsedAdapter, registeredPairs, fallbackAdapter } from "./referenceRegistry";
export { sourceLabel } from "./sourceLabel";
export type {
  WhereUsedMode,
  WhereUsedBreakdown,
  WhereUsedBucket,
  WhereUsedDetailPage,
  WhereUsedRow,
  WhereUsedAdapter,
  WhereUsedColumn,
  AlternativeAction,
} from "./whereUsedTypes";
