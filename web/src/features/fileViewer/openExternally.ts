import { invokePlugin, openerService, pathService } from "@/core/desktop";
import { saveFile } from "@/shared/kit/saveFile";

/** Types the system would run or render with script rather than merely display: never handed to the default application. */
export const REFUSED_EXTENSIONS: ReadonlySet<string> = new Set([
  "exe", "msi", "msix", "msp", "bat", "cmd", "com", "scr", "pif", "cpl", "msc", "hta", "reg", "inf", "lnk", "url", "scf",
  "ps1", "psm1", "vbs", "vbe", "js", "jse", "mjs", "wsf", "wsh", "jar", "py", "pl", "rb", "php",
  "sh", "bash", "zsh", "csh", "ksh", "command", "run", "desktop", "appimage",
  "app", "dmg", "pkg", "deb", "rpm", "apk",
  "html", "htm", "xhtml", "shtml", "svg", "svgz", "xml", "xsl", "xslt",
  "docm", "xlsm", "pptm",
]);

/** The extension of a file name as letters and digits of at most 8 characters, lower-cased; "bin" otherwise. */
export function sanitisedExtension(filename: string): string {
  const dot = filename.lastIndexOf(".");
  const extension = dot >= 0 ? filename.slice(dot + 1) : "";
  return /^[A-Za-z0-9]{1,8}$/.test(extension) ? extension.toLowerCase() : "bin";
}

export function isRefusedExtension(extension: string): boolean {
  return REFUSED_EXTENSIONS.has(extension.toLowerCase());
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
 * system's default application (executable and script types are saved through the download path instead);
 * a web address is opened with the system's default browser.
 */
export async function openExternally(url: string, filename: string): Promise<void> {
  if (url.startsWith("blob:")) {
    const blob = await (await fetch(url)).blob();
    const extension = sanitisedExtension(filename);
    if (isRefusedExtension(extension)) {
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
