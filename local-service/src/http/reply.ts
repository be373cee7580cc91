import { failureEnvelope, successEnvelope } from "@vornhal/model/serviceReply";

/** What a route handler answers: a JSON envelope or a blob. */
export type Reply =
  | { readonly kind: "json"; readonly status: number; readonly body: unknown; readonly headers?: Record<string, string> }
  | {
      readonly kind: "blob";
      readonly bytes: Uint8Array;
      readonly contentType: string;
      readonly filename?: string;
      readonly headers?: Record<string, string>;
    };

/** The success envelope; list replies add their counters beside `data`. */
export function ok(data: unknown = null, message = "", extra: Record<string, unknown> = {}): Reply {
  return { kind: "json", status: 200, body: successEnvelope(data, message, extra) };
}

/** A refusal the page shows without an HTTP error: `success` false with the message. */
export function refused(message: string, code: string, data: unknown = null): Reply {
  return { kind: "json", status: 200, body: failureEnvelope(message, code, data) };
}

export function blob(bytes: Uint8Array, contentType: string, filename?: string): Reply {
  return { kind: "blob", bytes, contentType, filename };
}

/** The same reply with extra headers (a cookie, for example). */
export function withHeaders(reply: Reply, headers: Record<string, string>): Reply {
  return { ...reply, headers: { ...reply.headers, ...headers } };
}
