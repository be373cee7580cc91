export type { LabelLocation } from "./labelLocation";
export { openQrLabelModal } from "./openQrLabelModal";
export { QrLabelModal, type QrLabelModalProps } from "./QrLabelModal";
export { qrPaperSizes, type QrPaperKey, type QrPaperSize } from "./qrPaperSizes";
export { buildQrStylingOptions } from "./qrStylingOptions";
export { loadGreyLogo } from "./loadGreyLogo";
