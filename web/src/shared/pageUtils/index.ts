export { useUrlSyncedSearch } from "./useUrlSyncedSearch";
export { useDragDropZone, partitionBySize, MAX_UPLOAD_BYTES, OVERSIZED_FILES_TEXT, type DragDropZoneOptions } from "./useDragDropZone";
export { useSmartBack } from "./useSmartBack";
export {
  useInfiniteList,
  offsetPages,
  pagesByOffset,
  loadedCountLabel,
  type InfiniteListOptions,
  type ListPage,
  type ListSearch,
} from "./useInfiniteList";
export { type PageResult } from "./pageResult";
export { useDebouncedValue } from "./useDebouncedValue";
export { useNumberedPages, type NumberedPagesOptions } from "./useNumberedPages";
export { useLatestCall } from "./useLatestCall";
