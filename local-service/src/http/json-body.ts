import type { FastifyInstance, FastifyRequest } from "fastify";
import { ApiError } from "./api-error.ts";

export const jsonBodyLimitBytes = 1024 * 1024;

const utf8 = new TextDecoder("utf-8", { fatal: true });

/** The media type and charset of a Content-Type header ("" when absent). */
function mediaTypeOf(header: string | undefined): { type: string; charset: string | undefined } {
  const [type = "", ...parameters] = (header ?? "").split(";");
  const charset = parameters
    .map((parameter) => parameter.trim().split("="))
    .find(([name]) => name?.trim().toLowerCase() === "charset")?.[1]
    ?.trim()
    .replace(/^"|"$/g, "")
    .toLowerCase();
  return { type: type.trim().toLowerCase(), charset };
}

/**
 * Reads a JSON body: UTF-8 only (another declared charset is 415, bytes that are not UTF-8
 * are 400), an empty body reads as {}, a body of another media type is 415.
 */
function parseJsonBody(request: FastifyRequest, raw: Buffer): unknown {
  if (raw.length === 0) return {};
  const { type, charset } = mediaTypeOf(request.headers["content-type"]);
  if (type !== "application/json" && type !== "") {
    throw new ApiError(415, "UNSUPPORTED_MEDIA_TYPE", "Send the request as JSON.");
  }
  if (charset !== undefined && charset !== "utf-8" && charset !== "utf8") {
    throw new ApiError(415, "UNSUPPORTED_CHARSET", "Send the request as UTF-8 JSON.");
  }
  let text: string;
  try {
    text = utf8.decode(raw);
  } catch {
    throw new ApiError(400, "INVALID_ENCODING", "The request body is not valid UTF-8.");
  }
  try {
    return JSON.parse(text);
  } catch {
    throw new ApiError(400, "INVALID_JSON", "The request body is not valid JSON.");
  }
}

/**
 * Every body that is not a multipart form goes through the JSON reader, bounded by the
 * route's body limit before a byte is kept.
 */
export function useJsonBodies(app: FastifyInstance): void {
  app.removeAllContentTypeParsers();
  app.addContentTypeParser("*", { parseAs: "buffer", bodyLimit: jsonBodyLimitBytes }, (request, raw, done) => {
    try {
      done(null, parseJsonBody(request, raw as Buffer));
    } catch (error) {
      done(error as Error, undefined);
    }
  });
}
