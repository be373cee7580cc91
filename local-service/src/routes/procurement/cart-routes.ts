import { cartAddLineRequest, cartSupplierSearchRequest } from "@vornhal/model/requests";
import type { CartSupplierMatch } from "@vornhal/model/records/sourcingCart";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import { isLive } from "../deleted-records.ts";
import { addLineToCart } from "./cart-line.ts";

const addToCart = { kind: "session", permissions: ["procurement.addToCart"] } as const;

const idsOf = (value: unknown): string[] => (Array.isArray(value) ? value.filter((id): id is string => typeof id === "string") : []);

/** Suppliers of the head that carry every chosen make, by name, with their number of contact persons. */
function matchingSuppliers(ctx: ServiceContext, firmId: string, headId: string, makes: readonly string[], limit: number): CartSupplierMatch[] {
  const suppliers = ctx.store.list("Supplier", firmId, (supplier) => {
    if (!isLive(supplier) || !idsOf(supplier.productCategory).includes(headId)) return false;
    const carried = idsOf(supplier.makes);
    return makes.every((make) => carried.includes(make));
  });
  const people = ctx.store.list("SupplierContactPerson", firmId, isLive);
  return suppliers
    .map((supplier) => ({
      _id: supplier._id,
      name: String(supplier.name ?? ""),
      contactPersonCount: people.filter((person) => person.supplier === supplier._id).length,
    }))
    .sort((a, b) => a.name.localeCompare(b.name))
    .slice(0, limit);
}

/** The requests of the two add-to-cart pages. */
export function cartRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      request: cartSupplierSearchRequest,
      access: addToCart,
      handle: ({ body, session }) => {
        const request = parseBody(cartSupplierSearchRequest.body, body);
        return ok(matchingSuppliers(ctx, session.firmId, request.productHeadId, request.makes, request.limit));
      },
    }),
    signedInRoute({
      request: cartAddLineRequest,
      access: addToCart,
      handle: ({ body, session, user }) => {
        const added = addLineToCart(ctx, session.firmId, user._id, parseBody(cartAddLineRequest.body, body));
        return ok(added, "Added to the RFQ cart.");
      },
    }),
  ];
}
