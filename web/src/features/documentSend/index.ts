export { PdfColumnMenu } from "./PdfColumnMenu";
export { TermsEditorField } from "./TermsEditorField";
export { recipientCountLine, sendingAccountLabel } from "./recipientSummary";
