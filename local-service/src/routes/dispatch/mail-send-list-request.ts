import type { MailSendListBody } from "@vornhal/model/requests";
import type { ServiceContext } from "../../service-context.ts";
import { codesOfHead } from "../sales/analytics-sources.ts";

/** Whether `value` contains the typed text, case-insensitively and literally; a blank text matches all. */
export function containsText(value: unknown, typed: string | undefined): boolean {
  const text = typed?.trim() ?? "";
  if (text === "") return true;
  return (typeof value === "string" ? value : "").toLowerCase().includes(text.toLowerCase());
}

/** The product filter as a test of a record's codes: the filtered code, else (a head alone) any code of that head. */
export function productFilter(ctx: ServiceContext, firmId: string, request: MailSendListBody): (codes: readonly unknown[]) => boolean {
  if (request.productCodeId) return (codes) => codes.includes(request.productCodeId);
  if (!request.productHeadId) return () => true;
  const headCodes = new Set(codesOfHead(ctx, firmId, request.productHeadId));
  return (codes) => codes.some((code) => typeof code === "string" && headCodes.has(code));
}

/** One page of the matching records, in the `{docs, pages}` reply the send pages read. */
export function pageOf<T>(matching: readonly T[], request: Pick<MailSendListBody, "page" | "limit">) {
  const start = (request.page - 1) * request.limit;
  return {
    docs: matching.slice(start, start + request.limit),
    total: matching.length,
    page: request.page,
    pages: Math.ceil(matching.length / request.limit),
  };
}
