import { matchRoutes, type RouteObject } from "react-router-dom";
import type { RouteEntry } from "@/core/routes";
import { notificationLinkKinds, notificationRoute } from "@/core/notifications";
import { routeList } from "./routeList";

function routeObjects(entries: readonly RouteEntry[]): RouteObject[] {
  return entries.map((entry) => ({ path: entry.path, children: entry.children ? routeObjects(entry.children) : undefined }));
}

describe("notification links", () => {
  it.each(notificationLinkKinds)("of kind %s land on a routed page", (kind) => {
    const address = notificationRoute({ kind, id: "65f0c0ffee0000000000abcd", id2: "65f0c0ffee0000000000dcba" });
    expect(address).toBeDefined();
    const pathname = new URL(address!, "http://client.invalid").pathname;
    const matches = matchRoutes(routeObjects(routeList), pathname);
    const matched = matches?.at(-1)?.route;
    expect(matched, `${address} matches no route`).toBeDefined();
  });
});
