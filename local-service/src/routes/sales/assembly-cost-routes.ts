import { assemblyCostComputeRequest } from "@vornhal/model/requests";
import { notFound } from "../../http/api-error.ts";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import { requireOwnRecord } from "../master-records/party-writes.ts";
import { assemblyMakes, costTree } from "./assembly-cost-tree.ts";

/** The computed cost of an assembled product, as the enquiry form's pricing analytics ask for it. */
export function assemblyCostComputeRoutes(ctx: ServiceContext): Route[] {
  return [
    signedInRoute({
      request: assemblyCostComputeRequest,
      access: { kind: "session", permissions: ["enquiry.add", "enquiry.edit", "inventory.viewAssemblyCost"] },
      handle: ({ body, session }) => {
        const request = parseBody(assemblyCostComputeRequest.body, body);
        const code = requireOwnRecord(ctx, "ProductCode", session.firmId, request.productCodeRef, "Product code");
        const makes = assemblyMakes(ctx, session.firmId, code._id);
        const chosen = makes.find((entry) => entry.make._id === request.makeRef) ?? makes[0];
        if (!chosen) throw notFound("Assembly cost");
        return ok({
          tree: costTree(ctx, session.firmId, chosen.record),
          availableMakes: makes.map((entry) => entry.make),
          selectedMakeRef: chosen.make._id,
        });
      },
    }),
  ];
}
