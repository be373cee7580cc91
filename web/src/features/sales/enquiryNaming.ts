/** The mark-lost, reopen and delete confirmations name an enquiry by its number as stored. */
export function enquiryNameAsStored(enquiryNo: string | null | undefined): string {
  return enquiryNo && enquiryNo.trim() !== "" ? `Enquiry #${enquiryNo}` : "This enquiry";
}

/**
 * The convert confirmation names it by its number read as a number: "012" is Enquiry #12, and a
 * reference that reads as 0 or as no number ("", "ENQ-7") gives no number at all.
 */
export function enquiryNameAsNumber(enquiryNo: string | null | undefined): string {
  const n = Number(enquiryNo ?? "");
  return Number.isFinite(n) && n !== 0 ? `Enquiry #${n}` : "Enquiry";
}
