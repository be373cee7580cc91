import { godownAddRequest, godownDeleteRequest, godownSearchRequest, godownUpdateRequest, godownViewRequest } from "@vornhal/model/requests";
import { mayWriteGodowns } from "@vornhal/model/permissions/locationRights";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { isLive } from "../deleted-records.ts";
import { godownKind, warehouseReaders } from "./location-kinds.ts";
import { godownRow, matching, slice } from "./place-reads.ts";
import { deletePlace, requirePlace, requireRight, treeOf } from "./place-writes.ts";

const access = { kind: "session", permissions: warehouseReaders } as const;

/** The firm's godowns: the list with room and rack counts, its search, and the writes of firm-wide godown rights. */
export function godownRoutes(ctx: ServiceContext): Route[] {
  const godownsOf = (firmId: string, keep: (record: StoredRecord) => boolean = () => true) =>
    ctx.store.list(godownKind, firmId, (record) => isLive(record) && keep(record)).map((record) => godownRow(ctx.store, firmId, record));
  return [
    signedInRoute({
      request: godownViewRequest,
      access,
      handle: ({ body, session }) => ok(slice(godownsOf(session.firmId), parseBody(godownViewRequest.body, body).index)),
    }),
    signedInRoute({
      request: godownSearchRequest,
      access,
      handle: ({ body, session }) => {
        const request = parseBody(godownSearchRequest.body, body);
        return ok(slice(godownsOf(session.firmId, matching(request.query)), request.index ?? { start: 0, end: 30 }));
      },
    }),
    signedInRoute({
      request: godownAddRequest,
      access,
      handle: ({ body, session, user }) => {
        requireRight(mayWriteGodowns(treeOf(user)));
        const fields = parseBody(godownAddRequest.body, body);
        const stored = ctx.store.insert(godownKind, { name: fields.name, description: fields.description, firmId: session.firmId });
        return ok({ _id: stored._id }, "Godown created successfully");
      },
    }),
    signedInRoute({
      request: godownUpdateRequest,
      access,
      handle: ({ body, session, user }) => {
        requireRight(mayWriteGodowns(treeOf(user)));
        const request = parseBody(godownUpdateRequest.body, body);
        const godown = requirePlace(ctx, godownKind, session.firmId, request._id);
        ctx.store.update(godownKind, godown._id, { name: request.name, description: request.description });
        return ok({ _id: godown._id }, "Godown updated successfully");
      },
    }),
    signedInRoute({
      request: godownDeleteRequest,
      access,
      handle: ({ body, session, user }) => deletePlace(ctx, godownKind, session.firmId, body, () => mayWriteGodowns(treeOf(user))),
    }),
  ];
}
