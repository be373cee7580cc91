/** The drawing libraries load only when a label dialog needs them, never on the start-up path. */
export const loadQrCodeImages = () => import("./qrCodeImages");
export const loadLabelSheetPdf = () => import("./labelSheetPdf");
/** The names' font, fetched only when a sheet is made. */
export const loadLabelFont = () => import("./labelFont").then((module) => module.loadLabelFont());
