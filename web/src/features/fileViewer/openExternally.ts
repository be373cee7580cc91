import { invokePlugin, openerService, pathService } from "@/core/desktop";
import { saveFile } from "@/shared/kit/saveFile";

/**
 * Kinds of document the system's default application merely displays: only these are handed to it.
 * Anything else (programs, scripts, markup, macro documents, unknown kinds) is saved instead.
 */
export const OPENABLE_EXTENSIONS: ReadonlySet<string> = new Set([
  "pdf",
  "png",
  "jpg",
  "jpeg",
  "gif",
  "webp",
  "bmp",
  "tif",
  "tiff",
  "avif",
  "txt",
  "csv",
  "doc",
  "docx",
  "xls",
  "xlsx",
  "ppt",
  "pptx",
  "odt",
  "ods",
  "odp",
  "mp3",
  "wav",
  "ogg",
  "m4a",
  "aac",
  "flac",
  "mp4",
  "webm",
]);

/** The extension of a file name as letters and digits of at most 8 characters, lower-cased; "bin" otherwise. */
export function sanitisedExtension(filename: string): string {
  const dot = filename.lastIndexOf(".");
  const extension = dot >= 0 ? filename.slice(dot + 1) : "";
  return /^[A-Za-z0-9]{1,8}$/.test(extension) ? extension.toLowerCase() : "bin";
}

export function isOpenableExtension(extension: string): boolean {
  return OPENABLE_EXTENSIONS.has(extension.toLowerCase());
}

function joinPath(directory: string, name: string): string {
  const separator = directory.includes("\\") && !directory.includes("/") ? "\\" : "/";
  return directory.endsWith(separator) ? directory + name : directory + separator + name;
}

function toBase64(bytes: Uint8Array): string {
  let binary = "";
  const chunk = 0x8000;
  for (let start = 0; start < bytes.length; start += chunk) binary += String.fromCharCode(...bytes.subarray(start, start + chunk));
  return btoa(binary);
}

/**
 * The viewer's "Open Externally": a blob: address is written to the temporary directory and opened with the
 * system's default application when its kind is on the allow-list (anything else is saved through the download path);
 * a web address is opened with the system's default browser.
 */
export async function openExternally(url: string, filename: string): Promise<void> {
  if (url.startsWith("blob:")) {
    const blob = await (await fetch(url)).blob();
    const extension = sanitisedExtension(filename);
    if (!isOpenableExtension(extension)) {
      await saveFile(blob, filename, blob.type || undefined);
      return;
    }
    const path = joinPath(await pathService.tempDir(), `preview-${crypto.randomUUID()}.${extension}`);
    const bytes = new Uint8Array(await blob.arrayBuffer());
    await invokePlugin("fs", "write_file", { path, data: toBase64(bytes) });
    await openerService.openPath(path);
    return;
  }
  const address = new URL(url, window.location.href);
  if (address.protocol !== "http:" && address.protocol !== "https:") throw new Error(`Cannot open ${address.protocol} addresses externally`);
  await openerService.openUrl(address.href);
}
