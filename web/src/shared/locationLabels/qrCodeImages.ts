import QRCodeStyling from "qr-code-styling";
import { buildQrStylingOptions } from "./qrStylingOptions";

/** A code that has not finished drawing by then is reported as failed instead of waiting for ever. */
const DRAWING_TIMEOUT_MS = 20_000;

export type QrImageFormat = "png" | "svg";

function withTimeout<T>(work: Promise<T>, what: string): Promise<T> {
  let timer: ReturnType<typeof setTimeout> | undefined;
  const timeout = new Promise<never>((_, reject) => {
    timer = setTimeout(() => reject(new Error(`${what} did not finish drawing`)), DRAWING_TIMEOUT_MS);
  });
  return Promise.race([work, timeout]).finally(() => clearTimeout(timer));
}

/**
 * Draws a label's code off-screen and resolves with the finished file: the library's raw
 * data is produced only once the code (and the logo in it) has been drawn completely.
 */
export async function renderQrCode(payload: string, pixelSize: number, logo: string | undefined, format: QrImageFormat): Promise<Blob> {
  const code = new QRCodeStyling({ ...buildQrStylingOptions(payload, pixelSize, logo), type: format === "svg" ? "svg" : "canvas" });
  const data = await withTimeout(code.getRawData(format), "The QR code");
  if (!(data instanceof Blob) || data.size === 0) throw new Error("The QR code could not be drawn");
  return data;
}

/** The code as PNG bytes, for placing on a label sheet. */
export async function renderQrPngBytes(payload: string, pixelSize: number, logo: string | undefined): Promise<Uint8Array> {
  const blob = await renderQrCode(payload, pixelSize, logo, "png");
  return new Uint8Array(await blob.arrayBuffer());
}
