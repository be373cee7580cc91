export { gstSlabOptions, gstSlabLabel, taxRateFromChoice, type GstSlabOption } from "./gstSlabs";
export { States, stateNames, type IndianState } from "./states";
export { splitUnitLabel } from "./unitLabel";
export { UnitSelector, type UnitSelectorProps, type UnitChoice } from "./units/UnitSelector";
export { UnitManagementModal, type UnitManagementModalProps } from "./units/UnitManagementModal";
export { Manufacturers, type ManufacturersProps } from "./makes/Manufacturers";
export { RecordMultiSelect, type RecordMultiSelectProps } from "./multiSelect/RecordMultiSelect";
export {
  MakeMultiSelect,
  ProductHeadMultiSelect,
  type MakeMultiSelectProps,
  type ProductHeadMultiSelectProps,
} from "./multiSelect/recordMultiSelects";
export {
  ProductHeadSearch,
  ProductCodeSearch,
  SupplierSearch,
  SupplierContactPersonSearch,
  type MasterPickerProps,
  type ProductCodeSearchProps,
  type SupplierContactPersonSearchProps,
} from "./pickers/masterPickers";
// The option fetchers of the pickers live with the other lookups.
export {
  searchProductHeadOptions,
  ProductHeadSearchBySupplier,
  searchProductCodeOptions,
  searchSupplierOptions,
  searchSupplierContactPersonOptions,
  supplierContactPersonLabel,
  fetchProductHeadOption,
  fetchProductCodeOption,
  fetchSupplierOption,
  fetchSupplierContactPersonOption,
} from "@/shared/pickers";
export { AttachmentsModal, type AttachmentsModalProps } from "./attachments/AttachmentsModal";
export { openAttachmentsModal, type OpenAttachmentsModalProps } from "./attachments/openAttachmentsModal";
export type { AttachmentEntityType, Attachment } from "./attachments/attachmentRequests";
export {
  planUpload,
  attachedBytes,
  megabytes,
  megabytesText,
  kilobytesOrMegabytesText,
  type LimitRefusalText,
  type UploadPlan,
} from "./attachments/attachmentLimits";
export { attachmentColumns, type AttachmentColumnsOptions } from "./attachments/attachmentColumns";
export { useAttachmentList, type AttachmentListRequests, type AttachmentListOptions } from "./attachments/useAttachmentList";
