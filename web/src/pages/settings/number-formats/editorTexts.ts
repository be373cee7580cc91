/** The texts in which the five number editors differ. */
export type EditorTexts = {
  title: string;
  subtitle?: string;
  previewLabel: string;
  /** A line under the preview. */
  previewNote?: string;
  loadFailed: string;
  saveFailed: string;
  saved: string;
  saveLabel: string;
  savingLabel: string;
  /** A "Cancel" button beside the save button. */
  cancellable: boolean;
  /** A refused save also shows a danger toast, besides the error box. */
  toastOnSaveFailure: boolean;
  resetWarningTitle: string;
  resetWarningText: string;
  confirmTitle: string;
  /** The confirmation text for the base number `n` the next document consumes. */
  confirmText: (n: number) => string;
  /** The line under the counter field: the base `n`, or the whole number it gives. */
  nextLine: (n: number, formatted: string) => string;
};

const miscEditor = {
  loadFailed: "Failed to load settings",
  saveFailed: "Failed to save",
  saveLabel: "Save",
  savingLabel: "Saving...",
  cancellable: true,
  toastOnSaveFailure: false,
};
const numberEditor = { saveFailed: "Save failed", savingLabel: "Saving…", cancellable: false, toastOnSaveFailure: true };

export const quotationTexts: EditorTexts = {
  ...numberEditor,
  title: "Quotation Number",
  previewLabel: "Preview (next fresh send)",
  loadFailed: "Failed to load quotation number config",
  saved: "Quotation number format saved",
  saveLabel: "Save format",
  resetWarningTitle: "Reset the universal counter",
  resetWarningText:
    "The next fresh send consumes the value you set + 1. Enquiries that already carry a number keep theirs; only new enquiries pick up from the new value.",
  confirmTitle: "Reset quotation counter?",
  confirmText: (n) =>
    `Next fresh quotation will consume the base number ${n}. Existing enquiries that already carry a number will keep their base — only new enquiries pick up from here.`,
  nextLine: (n) => `Next fresh quotation will use base ${n}.`,
};

export const rfqTexts: EditorTexts = {
  ...numberEditor,
  title: "RFQ Number",
  previewLabel: "Preview (next cart, first vendor)",
  previewNote: "Each additional vendor in the same cart gets the next letter (B, C, …, AA, BB, …).",
  loadFailed: "Failed to load RFQ number config",
  saved: "RFQ number format saved",
  saveLabel: "Save format",
  resetWarningTitle: "Reset the universal counter",
  resetWarningText: "The next cart checkout consumes the value you set + 1. RFQs already released keep their numbers.",
  confirmTitle: "Reset RFQ counter?",
  confirmText: (n) =>
    `Next cart checkout will consume the base number ${n}. Already-released RFQs keep their existing numbers — only new releases pick up from here.`,
  nextLine: (n) => `Next cart checkout will use base ${n}.`,
};

export const poTexts: EditorTexts = {
  ...numberEditor,
  title: "PO Number",
  previewLabel: "Preview (next PO)",
  loadFailed: "Failed to load PO number config",
  saved: "PO number format saved",
  saveLabel: "Save",
  resetWarningTitle: "Reset the PO counter",
  resetWarningText: "The next PO sent consumes the value you set + 1. POs already issued keep their numbers.",
  confirmTitle: "Reset PO counter?",
  confirmText: (n) => `Next PO will consume the base number ${n}. Already-issued POs keep their existing numbers — only new sends pick up from here.`,
  nextLine: (n) => `Next PO will use base ${n}.`,
};

export const sampleDeliveryTexts: EditorTexts = {
  ...miscEditor,
  title: "Sample Delivery Numbering",
  subtitle: "Choose how sample deliveries get their number, and reset the running counter when you need to.",
  previewLabel: "Preview (next sample delivery)",
  saved: "Sample delivery numbering saved",
  resetWarningTitle: "Reset the sample delivery counter",
  resetWarningText:
    "The next automatically numbered sample delivery consumes the value you set + 1. Sample deliveries that already carry a number keep it. This has no effect in Manual mode.",
  confirmTitle: "Reset sample delivery counter?",
  confirmText: (n) =>
    `The next automatically numbered sample delivery will use ${n}. Sample deliveries that already carry a number keep it — only new ones start from here.`,
  nextLine: (_n, formatted) => `Next sample delivery will use ${formatted}.`,
};

export const deliveryNoteTexts: EditorTexts = {
  ...miscEditor,
  title: "Delivery Note Numbering",
  subtitle: "Choose how delivery notes get their number, and reset the running counter when you need to.",
  previewLabel: "Preview (next note)",
  saved: "Delivery note numbering saved",
  resetWarningTitle: "Reset the delivery note counter",
  resetWarningText:
    "The next automatically numbered delivery note consumes the value you set + 1. Delivery notes that already carry a number keep it. This has no effect in Manual mode.",
  confirmTitle: "Reset delivery note counter?",
  confirmText: (n) =>
    `The next automatically numbered delivery note will use ${n}. Delivery notes that already carry a number keep it — only new ones start from here.`,
  nextLine: (_n, formatted) => `Next delivery note will use ${formatted}.`,
};
