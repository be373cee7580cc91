import { enquiryLineProductRequest } from "@vornhal/model/requests";
import { notFound } from "../../http/api-error.ts";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { requireObjectId } from "../records-routes.ts";

type Line = Record<string, unknown>;

/** Documents whose product lines a product card may show, in the order they are searched. */
const documentsWithLines = ["Enquiry", "Order", "EnquiryDraft"] as const;

const text = (value: unknown) => (typeof value === "string" ? value : "");
const idList = (value: unknown) => (Array.isArray(value) ? value.filter((id): id is string => typeof id === "string") : []);

function findLine(ctx: ServiceContext, firmId: string, lineId: string): Line | undefined {
  for (const kind of documentsWithLines) {
    for (const document of ctx.store.list(kind, firmId)) {
      const lines = Array.isArray(document.products) ? (document.products as Line[]) : [];
      const line = lines.find((candidate) => candidate._id === lineId);
      if (line) return line;
    }
  }
  return undefined;
}

const ownRecord = (ctx: ServiceContext, kind: string, id: unknown, firmId: string): StoredRecord | undefined => {
  if (typeof id !== "string" || !id) return undefined;
  const record = ctx.store.get(kind, id);
  return record?.firmId === firmId ? record : undefined;
};

/** The product card of a document line: its head, the code's and the line's descriptions, HSN code and make names. */
export function enquiryProductRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      request: enquiryLineProductRequest,
      access: { kind: "session", permissions: ["enquiry.view", "enquiry.add", "inventory.viewInventory", "database.viewProductCodeList"] },
      handle: ({ body, session }) => {
        const { productId } = parseBody(enquiryLineProductRequest.body, body);
        const firmId = session.firmId;
        const line = findLine(ctx, firmId, requireObjectId(productId));
        if (!line) throw notFound("Product");
        const code = ownRecord(ctx, "ProductCode", line.idOfProductCode, firmId);
        const head = ownRecord(ctx, "ProductHead", code?.head, firmId);
        const makes = idList(line.make)
          .map((id) => text(ownRecord(ctx, "Make", id, firmId)?.name))
          .filter(Boolean);
        return ok({
          productHead: text(head?.name),
          productHeadId: head?._id ?? "",
          productDescription: text(code?.defaultDescription),
          customDescription: text(line.description),
          HSNCode: line.hsnCode ?? code?.hsnCode ?? "",
          make: makes,
        });
      },
    }),
  ];
}
