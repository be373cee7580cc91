import type { Options } from "qr-code-styling";

const BLACK = "#000000";
const WHITE = "#ffffff";

/**
 * The look of every label's code: a black, rounded code on white with no outer margin,
 * error correction H, and the logo (when there is one) in the middle at 0.3 of the size
 * with the dots behind it hidden.
 */
export function buildQrStylingOptions(payload: string, pixelSize: number, logo?: string): Options {
  const options: Options = {
    width: pixelSize,
    height: pixelSize,
    margin: 0,
    data: payload,
    qrOptions: { errorCorrectionLevel: "H" },
    dotsOptions: { color: BLACK, type: "rounded" },
    cornersSquareOptions: { color: BLACK, type: "extra-rounded" },
    cornersDotOptions: { color: BLACK, type: "rounded" },
    backgroundOptions: { color: WHITE },
  };
  if (logo) {
    options.image = logo;
    options.imageOptions = { imageSize: 0.3, margin: 0, hideBackgroundDots: true, crossOrigin: "anonymous" };
  }
  return options;
}
