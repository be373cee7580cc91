/**
 * The type of an uploaded document, decided from its first bytes alone: the declared type and
 * the file name come from the uploader and may lie (an XHTML page named "price-list.pdf" and
 * declared "text/xsl" would run as a page wherever it is shown by its type). Kinds without a
 * known signature are plain bytes, which every viewer downloads rather than shows.
 */
export const unknownDocumentType = "application/octet-stream";

type Signature = { readonly at: number; readonly bytes: readonly number[] };
type Kind = { readonly type: string; readonly signatures: readonly Signature[][] };

const ascii = (text: string, at = 0): Signature => ({ at, bytes: [...text].map((ch) => ch.charCodeAt(0)) });
const hex = (at: number, ...bytes: number[]): Signature => ({ at, bytes });

/** Each kind matches when all signatures of one of its alternatives match. */
const kinds: readonly Kind[] = [
  { type: "application/pdf", signatures: [[ascii("%PDF-")]] },
  { type: "image/png", signatures: [[hex(0, 0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a)]] },
  { type: "image/jpeg", signatures: [[hex(0, 0xff, 0xd8, 0xff)]] },
  { type: "image/gif", signatures: [[ascii("GIF87a")], [ascii("GIF89a")]] },
  { type: "image/webp", signatures: [[ascii("RIFF"), ascii("WEBP", 8)]] },
  { type: "audio/wav", signatures: [[ascii("RIFF"), ascii("WAVE", 8)]] },
  { type: "audio/ogg", signatures: [[ascii("OggS")]] },
  { type: "audio/mpeg", signatures: [[ascii("ID3")], [hex(0, 0xff, 0xfb)], [hex(0, 0xff, 0xf3)], [hex(0, 0xff, 0xf2)]] },
  { type: "audio/mp4", signatures: [[ascii("ftypM4A ", 4)]] },
];

const matches = (bytes: Uint8Array, signature: Signature) =>
  bytes.length >= signature.at + signature.bytes.length && signature.bytes.every((byte, i) => bytes[signature.at + i] === byte);

const zipSignature = hex(0, 0x50, 0x4b, 0x03, 0x04);

/** Office documents are ZIP archives; the folder names of their first entries tell which. */
const officeParts: ReadonlyArray<[folder: string, type: string]> = [
  ["word/", "application/vnd.openxmlformats-officedocument.wordprocessingml.document"],
  ["xl/", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"],
  ["ppt/", "application/vnd.openxmlformats-officedocument.presentationml.presentation"],
];

function zipType(bytes: Uint8Array): string {
  const head = new TextDecoder("latin1").decode(bytes.subarray(0, 64 * 1024));
  return officeParts.find(([folder]) => head.includes(folder))?.[1] ?? "application/zip";
}

export function documentTypeOf(bytes: Uint8Array): string {
  if (matches(bytes, zipSignature)) return zipType(bytes);
  const kind = kinds.find((candidate) => candidate.signatures.some((all) => all.every((signature) => matches(bytes, signature))));
  return kind?.type ?? unknownDocumentType;
}
