/** What a page hands to the viewer: an address, a blob, a file or base64 text. */
export type FileViewerSource =
  | { type: "url"; data: string; filename?: string }
  | { type: "blob"; data: Blob; mimeType?: string; filename?: string }
  | { type: "file"; data: File }
  | { type: "base64"; data: string; mimeType?: string; filename?: string };

export type FileViewKind = "image" | "audio" | "pdf" | "document" | "other" | "sandboxed";

const DEFAULT_BASE64_TYPE = "application/pdf";
const ACTIVE_EXTENSIONS = new Set(["html", "htm", "xhtml", "shtml", "svg", "svgz", "xml", "xsl", "xslt", "js", "mjs"]);

/** The MIME type behind a source; none for an address. */
export function sourceMimeType(source: FileViewerSource): string | undefined {
  switch (source.type) {
    case "blob":
      return source.mimeType || source.data.type || undefined;
    case "base64":
      return source.mimeType || DEFAULT_BASE64_TYPE;
    case "file":
      return source.data.type || "application/octet-stream";
    case "url":
      return undefined;
  }
}

export function sourceFilename(source: FileViewerSource): string | undefined {
  return source.type === "file" ? source.data.name : source.filename;
}

/** Content that runs script or markup when a browser renders it (HTML, SVG, XML, JavaScript). */
export function isActiveContentType(mimeType: string): boolean {
  return /html|svg|xml|javascript|ecmascript/i.test(mimeType);
}

function extensionOfAddress(address: string): string {
  const path = address.split(/[?#]/, 1)[0] ?? "";
  const dot = path.lastIndexOf(".");
  return dot >= 0 && !path.slice(dot).includes("/") ? path.slice(dot + 1).toLowerCase() : "";
}

/** Raster images the viewer draws with an img element; any other image type (SVG among them) is not drawn as an image. */
const SAFE_IMAGE_TYPES: ReadonlySet<string> = new Set(["image/png", "image/jpeg", "image/jpg", "image/gif", "image/webp", "image/bmp", "image/avif"]);

/**
 * Which view shows a source. Only the kinds of an allow-list get a view of their own (PDF, raster
 * images, audio); markup that could run script is only ever shown in a sandboxed frame; every other
 * type is "other", which the viewer saves instead of rendering.
 */
export function viewKindOf(source: FileViewerSource): FileViewKind {
  const mimeType = sourceMimeType(source);
  if (source.type === "url") {
    const filenameExtension = source.filename ? extensionOfAddress(source.filename) : "";
    if (ACTIVE_EXTENSIONS.has(filenameExtension) || ACTIVE_EXTENSIONS.has(extensionOfAddress(source.data))) return "sandboxed";
    return "document";
  }
  const type = (mimeType ?? "application/octet-stream").toLowerCase();
  if (isActiveContentType(type)) return "sandboxed";
  if (type === "application/pdf") return "pdf";
  if (SAFE_IMAGE_TYPES.has(type)) return "image";
  if (type.startsWith("audio/")) return "audio";
  return "other";
}

export function decodeBase64(text: string, mimeType: string): Blob {
  const binary = atob(text.replace(/\s+/g, ""));
  const bytes = new Uint8Array(binary.length);
  for (let index = 0; index < binary.length; index += 1) bytes[index] = binary.charCodeAt(index);
  return new Blob([bytes], { type: mimeType });
}

/** The blob behind a source, or none for an address. */
export function sourceBlob(source: FileViewerSource): Blob | undefined {
  switch (source.type) {
    case "blob":
      return source.mimeType && source.data.type !== source.mimeType ? new Blob([source.data], { type: source.mimeType }) : source.data;
    case "file":
      return source.data;
    case "base64":
      return decodeBase64(source.data, source.mimeType || DEFAULT_BASE64_TYPE);
    case "url":
      return undefined;
  }
}

/** An address for the source; `revoke` releases an object URL made for it. */
export function addressOf(source: FileViewerSource): { address: string; revoke: () => void } {
  const blob = sourceBlob(source);
  if (!blob) return { address: source.data as string, revoke: () => {} };
  const address = URL.createObjectURL(blob);
  return { address, revoke: () => URL.revokeObjectURL(address) };
}

const BASE64_HEAD = /^[A-Za-z0-9+/=\s]*$/;

/** Describes a file, a data URL, base64 text or an address as a viewer source. */
export function sourceFrom(input: File | string): FileViewerSource {
  if (typeof input !== "string") return { type: "file", data: input };
  if (input.startsWith("data:")) {
    const comma = input.indexOf(",");
    const header = input.slice(5, comma < 0 ? undefined : comma);
    const mimeType = header.split(";")[0] || undefined;
    return { type: "base64", data: comma < 0 ? "" : input.slice(comma + 1), ...(mimeType ? { mimeType } : {}) };
  }
  const isAddress = input.startsWith("http") || input.startsWith("/") || input.startsWith("blob:");
  if (!isAddress && BASE64_HEAD.test(input.slice(0, 64))) return { type: "base64", data: input };
  return { type: "url", data: input };
}
