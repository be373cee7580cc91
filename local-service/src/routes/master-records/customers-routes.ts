import {
  contactPersonAddRequest,
  contactPersonChanges,
  contactPersonUpdateRequest,
  customerAddRequest,
  customerBody,
  customerUpdateRequest,
  quotationDefaultTermsRequest,
} from "@vornhal/model/requests";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import { nameRules, requireUniqueName } from "./unique-names.ts";
import { firmDefaultTerms, requireOwnRecord, updateTarget } from "./party-writes.ts";

const customerKind = "Customer";
const contactPersonKind = "ContactPerson";
export const quotationPersonalisationKind = "QuotationPersonalisation";

/** Customer and customer contact-person writes, and the firm's default quotation terms. */
export function customersRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      request: customerAddRequest,
      access: { kind: "session", permissions: ["database.addCustomer"] },
      handle: ({ body, session }) => {
        const customer = parseBody(customerAddRequest.body, body);
        requireUniqueName(ctx, nameRules.customer, session.firmId, customer.customerName);
        const stored = ctx.store.insert(customerKind, { ...customer, firmId: session.firmId });
        return ok({ _id: stored._id }, "Customer added successfully");
      },
    }),
    signedInRoute({
      request: customerUpdateRequest,
      access: { kind: "session", permissions: ["database.editCustomer"] },
      handle: ({ body, session }) => {
        const { id, data } = updateTarget(body);
        const existing = requireOwnRecord(ctx, customerKind, session.firmId, id, "Customer");
        const changes = parseBody(customerBody, data);
        requireUniqueName(ctx, nameRules.customer, session.firmId, changes.customerName, { exceptId: existing._id });
        ctx.store.update(customerKind, existing._id, changes);
        return ok({ _id: existing._id }, "Customer updated successfully");
      },
    }),
    signedInRoute({
      request: contactPersonAddRequest,
      access: { kind: "session", permissions: ["database.addCP"] },
      handle: ({ body, session }) => {
        const person = parseBody(contactPersonAddRequest.body, body);
        requireOwnRecord(ctx, customerKind, session.firmId, person.company, "Customer");
        const stored = ctx.store.insert(contactPersonKind, { ...person, company: person.company.toLowerCase(), firmId: session.firmId });
        return ok({ _id: stored._id }, "Contact person added successfully");
      },
    }),
    signedInRoute({
      request: contactPersonUpdateRequest,
      access: { kind: "session", permissions: ["database.editCP"] },
      handle: ({ body, session }) => {
        const id = (body as { _id?: unknown } | null)?._id;
        const existing = requireOwnRecord(ctx, contactPersonKind, session.firmId, id, "Contact person");
        ctx.store.update(contactPersonKind, existing._id, parseBody(contactPersonChanges, body));
        return ok({ _id: existing._id }, "Contact person updated successfully");
      },
    }),
    signedInRoute({
      request: quotationDefaultTermsRequest,
      access: { kind: "session", permissions: ["database.addCustomer", "database.editCustomer"] },
      handle: ({ session }) => ok(firmDefaultTerms(ctx, quotationPersonalisationKind, session.firmId)),
    }),
  ];
}
