import { z } from "zod";
import { godownSchema } from "@vornhal/model/records/locations";
import { mayWriteGodowns } from "@vornhal/model/permissions/locationRights";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { isLive } from "../deleted-records.ts";
import { godownKind, warehouseReaders } from "./location-kinds.ts";
import { godownRow, indexRange, matching, searchText, slice } from "./place-reads.ts";
import { deletePlace, requirePlace, requireRight, treeOf } from "./place-writes.ts";

const BASE = "/api/v1/records/warehouse/godown";
const access = { kind: "session", permissions: warehouseReaders } as const;
// Without an index the view answers every godown (the stock forms load the whole list).
const viewRequest = z.object({ index: indexRange.default({ start: 0, end: 10_000 }) });
const searchRequest = z.object({ query: searchText, index: indexRange.optional() });

/** The firm's godowns: the list with room and rack counts, its search, and the writes of firm-wide godown rights. */
export function godownRoutes(ctx: ServiceContext): Route[] {
  const godownsOf = (firmId: string, keep: (record: StoredRecord) => boolean = () => true) =>
    ctx.store.list(godownKind, firmId, (record) => isLive(record) && keep(record)).map((record) => godownRow(ctx.store, firmId, record));
  return [
    signedInRoute({
      path: `${BASE}/view`,
      access,
      handle: ({ body, session }) => ok(slice(godownsOf(session.firmId), parseBody(viewRequest, body).index)),
    }),
    signedInRoute({
      path: `${BASE}/search`,
      access,
      handle: ({ body, session }) => {
        const request = parseBody(searchRequest, body);
        return ok(slice(godownsOf(session.firmId, matching(request.query)), request.index ?? { start: 0, end: 30 }));
      },
    }),
    signedInRoute({
      path: `${BASE}/add`,
      access,
      handle: ({ body, session, user }) => {
        requireRight(mayWriteGodowns(treeOf(user)));
        const fields = parseBody(godownSchema, body);
        const stored = ctx.store.insert(godownKind, { name: fields.name, description: fields.description, firmId: session.firmId });
        return ok({ _id: stored._id }, "Godown created successfully");
      },
    }),
    signedInRoute({
      path: `${BASE}/update`,
      access,
      handle: ({ body, session, user }) => {
        requireRight(mayWriteGodowns(treeOf(user)));
        const request = parseBody(godownSchema.extend({ _id: z.unknown() }), body);
        const godown = requirePlace(ctx, godownKind, session.firmId, request._id);
        ctx.store.update(godownKind, godown._id, { name: request.name, description: request.description });
        return ok({ _id: godown._id }, "Godown updated successfully");
      },
    }),
    signedInRoute({
      path: `${BASE}/delete`,
      access,
      handle: ({ body, session, user }) => deletePlace(ctx, godownKind, session.firmId, body, () => mayWriteGodowns(treeOf(user))),
    }),
  ];
}
