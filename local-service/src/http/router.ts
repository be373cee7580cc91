import type { IncomingMessage } from "node:http";
import type { ServiceRequest } from "@vornhal/model/requests";
import type { PermissionPath } from "../auth/permissions.ts";
import type { Session } from "../auth/session-registry.ts";
import type { StoredRecord } from "../store/record-store.ts";
import type { MultipartBody } from "./multipart-form.ts";
import type { Reply } from "./reply.ts";

/** Anyone may call a public route (sign-in, recovery, version). */
export interface PublicAccess {
  readonly kind: "public";
}

/**
 * A signed-in route:
 * - "session": the header `sessiontoken` of a live session, plus `permissions` (any of them);
 * - "session-or-cookie": the header or the session cookie (sign-out must work before the token is known).
 */
export interface SignedInAccess {
  readonly kind: "session" | "session-or-cookie";
  /** Any one of these paths grants the route; empty means every signed-in user. */
  readonly permissions?: readonly PermissionPath[];
  /** Users still on their first login may call only routes that say so. */
  readonly duringFirstLogin?: boolean;
}

export type Access = PublicAccess | SignedInAccess;

/** What is known of a request before its body is read. */
export interface RequestHead {
  readonly req: IncomingMessage;
  /** The query string's parameters. */
  readonly query: Readonly<Record<string, string | string[] | undefined>>;
}

export interface PublicRequest extends RequestHead {
  /** The JSON body, or {} for multipart routes. */
  readonly body: unknown;
  readonly form?: MultipartBody;
}

/** A signed-in route's request always carries the caller's session and user record. */
export interface SignedInRequest extends PublicRequest {
  readonly session: Session;
  readonly user: StoredRecord;
}

interface RouteShape<A extends Access, R extends PublicRequest> {
  /**
   * The request this route answers, as the client declares it: its path (every route is a
   * POST) and the reply its successes are held to.
   */
  readonly request?: ServiceRequest;
  /** The exact path, for a route not yet declared with the client's requests. */
  readonly path?: string;
  readonly access: A;
  /** "json-or-multipart": a form when the request is sent as one, JSON otherwise. */
  readonly body?: "json" | "multipart" | "json-or-multipart";
  /** Largest multipart body the route takes; by default one 50 MB file and its form. */
  readonly multipartLimitBytes?: number;
  /** Checks what the head of a request can tell (a token in the query) before the body is read. */
  readonly beforeBody?: (head: RequestHead) => void;
  readonly handle: (request: R) => Promise<Reply> | Reply;
}

export type PublicRoute = RouteShape<PublicAccess, PublicRequest>;
export type SignedInRoute = RouteShape<SignedInAccess, SignedInRequest>;
export type Route = PublicRoute | SignedInRoute;

/** Declares a route anyone may call; its handler gets no session. */
export const publicRoute = (route: PublicRoute): Route => route;
/** Declares a route of signed-in users; its handler always gets their session and user. */
export const signedInRoute = (route: SignedInRoute): Route => route;

/** The address a route answers. */
export function pathOfRoute(route: Route): string {
  const path = route.request?.path ?? route.path;
  if (path === undefined) throw new Error("a route names its request");
  return path;
}

export function isPublicRoute(route: Route): route is PublicRoute {
  return route.access.kind === "public";
}
