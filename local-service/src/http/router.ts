import type { IncomingMessage } from "node:http";
import type { PermissionPath } from "../auth/permissions.ts";
import type { Session } from "../auth/session-registry.ts";
import type { StoredRecord } from "../store/record-store.ts";
import type { MultipartBody } from "./request-body.ts";
import type { Reply } from "./reply.ts";

/**
 * Who may call a route:
 * - "public": anyone (sign-in, recovery, version);
 * - "session": the header `sessiontoken` of a live session, plus `permissions` (any of them);
 * - "session-or-cookie": the header or the session cookie (sign-out must work before the token is known).
 */
export type Access =
  | { readonly kind: "public" }
  | {
      readonly kind: "session" | "session-or-cookie";
      /** Any one of these paths grants the route; empty means every signed-in user. */
      readonly permissions?: readonly PermissionPath[];
      /** Users still on their first login may call only routes that say so. */
      readonly duringFirstLogin?: boolean;
    };

export interface RouteRequest {
  readonly req: IncomingMessage;
  readonly params: Readonly<Record<string, string>>;
  /** The JSON body, or {} for multipart routes. */
  readonly body: unknown;
  readonly form?: MultipartBody;
  /** Set for every route whose access is not "public". */
  readonly session?: Session;
  readonly user?: StoredRecord;
}

export interface Route {
  readonly path: string;
  readonly access: Access;
  readonly body?: "json" | "multipart";
  /** Largest multipart body the route takes; by default one 50 MB file and its form. */
  readonly multipartLimitBytes?: number;
  readonly handle: (request: RouteRequest) => Promise<Reply> | Reply;
}

interface CompiledRoute extends Route {
  readonly pattern: RegExp;
  readonly paramNames: string[];
}

/** POST routes by path; ":name" matches one path segment of letters, digits and dashes. */
export class Router {
  private readonly routes: CompiledRoute[] = [];

  add(...routes: Route[]): void {
    for (const route of routes) {
      const paramNames: string[] = [];
      const source = route.path
        .split("/")
        .map((segment) => {
          if (!segment.startsWith(":")) return segment.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");
          paramNames.push(segment.slice(1));
          return "([a-z0-9-]+)";
        })
        .join("/");
      this.routes.push({ ...route, pattern: new RegExp(`^${source}$`), paramNames });
    }
  }

  match(path: string): { route: Route; params: Record<string, string> } | undefined {
    for (const route of this.routes) {
      const found = route.pattern.exec(path);
      if (!found) continue;
      const params: Record<string, string> = {};
      route.paramNames.forEach((name, i) => (params[name] = found[i + 1]!));
      return { route, params };
    }
    return undefined;
  }
}
