import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { listedDocuments } from "../master-records/attachments-routes.ts";
import { idList } from "./enquiry-documents.ts";

/** The documents of one product code, head or make named on the enquiry's lines. */
export interface SpecGroup {
  readonly id: string;
  readonly name: string;
  readonly attachments: ReturnType<typeof listedDocuments>;
}

export interface SpecFiles {
  readonly productCodes: SpecGroup[];
  readonly productHeads: SpecGroup[];
  readonly makes: SpecGroup[];
}

const objectOf = (value: unknown): Record<string, unknown> =>
  value !== null && typeof value === "object" && !Array.isArray(value) ? (value as Record<string, unknown>) : {};

/** The specification documents of the codes, heads and makes on the enquiry's lines, each record once. */
export function specFilesOf(ctx: ServiceContext, enquiry: StoredRecord): SpecFiles {
  const lines = Array.isArray(enquiry.products) ? enquiry.products.map(objectOf) : [];
  const own = (kind: string, id: unknown): StoredRecord | undefined => {
    if (typeof id !== "string") return undefined;
    const record = ctx.store.get(kind, id);
    return record?.firmId === enquiry.firmId ? record : undefined;
  };
  const groups = (records: Array<StoredRecord | undefined>): SpecGroup[] => {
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

/** The ids of every specification document of the enquiry's lines. */
export const specFileIds = (files: SpecFiles): string[] =>
  [...files.productCodes, ...files.productHeads, ...files.makes].flatMap((group) => group.attachments.map((file) => file._id));
