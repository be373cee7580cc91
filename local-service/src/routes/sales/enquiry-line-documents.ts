import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { listedDocuments } from "../master-records/attachments-routes.ts";
import { idList } from "./enquiry-documents.ts";

/** The documents of one product code, head or make named on the enquiry's lines. */
export interface LineDocumentGroup {
  readonly id: string;
  readonly name: string;
  readonly attachments: ReturnType<typeof listedDocuments>;
}

export interface LineDocuments {
  readonly productCodes: LineDocumentGroup[];
  readonly productHeads: LineDocumentGroup[];
  readonly makes: LineDocumentGroup[];
}

const objectOf = (value: unknown): Record<string, unknown> =>
  value !== null && typeof value === "object" && !Array.isArray(value) ? (value as Record<string, unknown>) : {};

/** The documents of the codes, heads and makes on the enquiry's lines (datasheets and the like), each record once. */
export function lineDocumentsOf(ctx: ServiceContext, enquiry: StoredRecord): LineDocuments {
  const lines = Array.isArray(enquiry.products) ? enquiry.products.map(objectOf) : [];
  const own = (kind: string, id: unknown): StoredRecord | undefined => {
    if (typeof id !== "string") return undefined;
    const record = ctx.store.get(kind, id);
    return record?.firmId === enquiry.firmId ? record : undefined;
  };
  const groups = (records: Array<StoredRecord | undefined>): LineDocumentGroup[] => {
    const seen = new Map<string, StoredRecord>();
    for (const record of records) if (record && !seen.has(record._id)) seen.set(record._id, record);
    return [...seen.values()].map((record) => ({
      id: record._id,
      name: String(record.name ?? ""),
      attachments: listedDocuments(ctx, record.attachments),
    }));
  };
  const codes = lines.map((line) => own("ProductCode", line.idOfProductCode));
  return {
    productCodes: groups(codes),
    productHeads: groups(lines.map((line, i) => own("ProductHead", codes[i]?.head ?? line.productCategory))),
    makes: groups(lines.flatMap((line) => idList(line.make).map((id) => own("Make", id)))),
  };
}

/** The ids of every document of the enquiry's lines. */
export const lineDocumentIds = (files: LineDocuments): string[] =>
  [...files.productCodes, ...files.productHeads, ...files.makes].flatMap((group) => group.attachments.map((file) => file._id));
