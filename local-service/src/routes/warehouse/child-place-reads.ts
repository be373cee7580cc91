import { placeSearchBody, placeViewBody, type JsonRequest } from "@vornhal/model/requests";
import { ok } from "../../http/reply.ts";
import { signedInRoute, type Route } from "../../http/router.ts";
import { parseBody } from "../../http/validate.ts";
import type { ServiceContext } from "../../service-context.ts";
import type { StoredRecord } from "../../store/record-store.ts";
import { isLive } from "../deleted-records.ts";
import { warehouseReaders, type PlaceKind } from "./location-kinds.ts";
import { matching, slice } from "./place-reads.ts";
import { requirePlace } from "./place-writes.ts";

export interface ChildPlaces {
  readonly view: JsonRequest;
  readonly search: JsonRequest;
  readonly kind: PlaceKind;
  readonly parentKind: PlaceKind;
  /** The body key naming the parent, which is also the stored field. */
  readonly parentKey: "parentGodown" | "parentRoom";
  readonly row: (firmId: string, record: StoredRecord) => unknown;
}

/** The view and search of the places inside one parent (rooms of a godown, racks of a room). */
export function childPlaceReads(ctx: ServiceContext, places: ChildPlaces): Route[] {
  const { view, search, kind, parentKind, parentKey, row } = places;
  const parentOf = (body: unknown) => (body !== null && typeof body === "object" ? (body as Record<string, unknown>)[parentKey] : undefined);
  const within = (firmId: string, parentId: unknown, keep: (record: StoredRecord) => boolean = () => true) => {
    const parent = requirePlace(ctx, parentKind, firmId, parentId);
    return ctx.store
      .list(kind, firmId, (record) => isLive(record) && record[parentKey] === parent._id && keep(record))
      .map((record) => row(firmId, record));
  };
  const access = { kind: "session", permissions: warehouseReaders } as const;
  return [
    signedInRoute({
      request: view,
      access,
      handle: ({ body, session }) => {
        // The parent is read from the body by itself: a missing or unknown one is refused as not found.
        const request = parseBody(placeViewBody, body);
        return ok(slice(within(session.firmId, parentOf(body)), request.index));
      },
    }),
    signedInRoute({
      request: search,
      access,
      handle: ({ body, session }) => {
        const request = parseBody(placeSearchBody, body);
        return ok(slice(within(session.firmId, parentOf(body), matching(request.query)), request.index ?? { start: 0, end: 30 }));
      },
    }),
  ];
}
