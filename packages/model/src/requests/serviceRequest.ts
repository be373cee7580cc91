import { z } from "zod";

/**
 * One request the client makes of the service, declared once: its address, the body it
 * sends and the reply it gets. The client's request functions and the service's routes
 * both take the declaration, so an address is never written twice and a reply is read
 * with the schema the service is held to.
 *
 * Every request is a POST under "/api/". A JSON reply is the envelope
 * `{ success, message, code?, data }`: `reply` describes `data` of a success, `extras`
 * the fields a list reply adds beside it (its counters). A file reply is bytes, with a
 * JSON envelope only when refused.
 */
export type RequestPath = `/api/${string}`;

/** How the body travels: a JSON object, a multipart form, or either (the service reads what was sent). */
export type RequestBodyKind = "json" | "form" | "json-or-form";

interface RequestShape<Body extends z.ZodType> {
  readonly path: RequestPath;
  /** The JSON body, or the text fields of a form. */
  readonly body: Body;
  readonly sends: RequestBodyKind;
  /** Sends the client's version and starts a forced update when the service needs a newer one. */
  readonly announcesVersion: boolean;
}

export interface JsonRequest<
  Body extends z.ZodType = z.ZodType,
  Reply extends z.ZodType = z.ZodType,
  Extras extends z.ZodType = z.ZodType,
> extends RequestShape<Body> {
  readonly replies: "json";
  readonly reply: Reply;
  readonly extras: Extras;
}

export interface FileRequest<Body extends z.ZodType = z.ZodType> extends RequestShape<Body> {
  readonly replies: "file";
}

export type ServiceRequest = JsonRequest | FileRequest;

interface RequestOptions<Body extends z.ZodType> {
  readonly body: Body;
  readonly sends?: RequestBodyKind;
  readonly announcesVersion?: boolean;
}

/** Extras of a reply that adds nothing beside `data`. */
const noExtras = z.object({});

const shapeOf = <Body extends z.ZodType>(path: RequestPath, options: RequestOptions<Body>): RequestShape<Body> => ({
  path,
  body: options.body,
  sends: options.sends ?? "json",
  announcesVersion: options.announcesVersion ?? false,
});

/** Declares a request answered with the JSON envelope. */
export function defineRequest<Body extends z.ZodType, Reply extends z.ZodType, Extras extends z.ZodType = typeof noExtras>(
  path: RequestPath,
  options: RequestOptions<Body> & { readonly reply: Reply; readonly extras?: Extras },
): JsonRequest<Body, Reply, Extras> {
  return Object.freeze({
    ...shapeOf(path, options),
    replies: "json",
    reply: options.reply,
    extras: (options.extras ?? noExtras) as Extras,
  });
}

/** Declares a request answered with a file's bytes (a JSON envelope only when refused). */
export function defineFileRequest<Body extends z.ZodType>(path: RequestPath, options: RequestOptions<Body>): FileRequest<Body> {
  return Object.freeze({ ...shapeOf(path, options), replies: "file" });
}

export type RequestBody<R extends ServiceRequest> = z.input<R["body"]>;
export type RequestReply<R extends JsonRequest> = z.output<R["reply"]>;
export type RequestExtras<R extends JsonRequest> = z.output<R["extras"]>;

/** A success envelope's fields beside `data` (what `extras` describes). */
const envelopeFields = new Set(["success", "message", "code", "data"]);

export type ContractCheck<R extends JsonRequest> =
  | { readonly ok: true; readonly data: RequestReply<R>; readonly extras: RequestExtras<R> }
  | { readonly ok: false; readonly fields: readonly string[] };

/**
 * Reads a success envelope with the request's schemas. A breach names the fields only:
 * the parser's own message can quote the data, and replies carry names and amounts.
 */
export function checkReply<R extends JsonRequest>(request: R, envelope: Readonly<Record<string, unknown>>): ContractCheck<R> {
  const extraFields = Object.fromEntries(Object.entries(envelope).filter(([name]) => !envelopeFields.has(name)));
  const data = request.reply.safeParse(envelope.data);
  const extras = request.extras.safeParse(extraFields);
  if (data.success && extras.success) {
    return { ok: true, data: data.data as RequestReply<R>, extras: extras.data as RequestExtras<R> };
  }
  const fieldsOf = (error: z.ZodError, prefix: string) =>
    error.issues.map((issue) => [prefix, ...issue.path.map(String)].filter(Boolean).join(".") || "(reply)");
  const fields = [...(data.success ? [] : fieldsOf(data.error, "data")), ...(extras.success ? [] : fieldsOf(extras.error, ""))];
  return { ok: false, fields: [...new Set(fields)] };
}
