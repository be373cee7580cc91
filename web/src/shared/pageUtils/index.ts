export { useUrlSyncedSearch } from "./useUrlSyncedSearch";
export {
  useDragDropZone,
  partitionBySize,
  MAX_UPLOAD_BYTES,
  OVERSIZED_FILES_TEXT,
  type DragDropZoneOptions,
} from "./useDragDropZone";
export { useSmartBack } from "./useSmartBack";
export { usePagedRecords, loadedCountLabel, type PagedRecordsOptions } from "./usePagedRecords";
export { useDebouncedValue } from "./useDebouncedValue";
export { useNumberedPages, type NumberedPagesOptions } from "./useNumberedPages";
export { useLatestCall } from "./useLatestCall";
