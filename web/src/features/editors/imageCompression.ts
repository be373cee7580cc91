/** Shrinks a picture into a JPEG data URL small enough for a mail body. */

export const MAX_SIDE = 1600;
export const MIN_SHRINK_SIDE = 400;
export const TARGET_BYTES = 512 * 1024;
export const MAX_BYTES = 1024 * 1024;
export const FIRST_QUALITY = 0.85;
export const FALLBACK_QUALITIES = [0.75, 0.65, 0.55, 0.45, 0.35] as const;
export const SHRINK_FACTOR = 0.8;
export const SHRINK_QUALITY = 0.6;

/** Draws the decoded picture at a size and encodes it; stands between the rules and the browser's canvas. */
export type ImageEncoder = {
  width: number;
  height: number;
  encode(width: number, height: number, quality: number): string;
};

export class ImageCompressionError extends Error {}

/** Bytes held by a data URL, counted from its base64 part. */
export function dataUrlByteSize(dataUrl: string): number {
  const comma = dataUrl.indexOf(",");
  const base64 = comma >= 0 ? dataUrl.slice(comma + 1) : dataUrl;
  const padding = base64.endsWith("==") ? 2 : base64.endsWith("=") ? 1 : 0;
  return Math.floor((base64.length * 3) / 4) - padding;
}

/** The size with the longer side at most `maxSide`, keeping the aspect ratio. */
export function fitWithin(width: number, height: number, maxSide = MAX_SIDE): { width: number; height: number } {
  const longer = Math.max(width, height);
  if (longer <= maxSide) return { width, height };
  const scale = maxSide / longer;
  return { width: Math.round(width * scale), height: Math.round(height * scale) };
}

/** Applies the size rules to a decoded picture and gives the data URL to use. */
export function compressWithEncoder(source: ImageEncoder): string {
  if (!source.width || !source.height) throw new ImageCompressionError("Invalid image dimensions");
  let { width, height } = fitWithin(source.width, source.height);
  let result = source.encode(width, height, FIRST_QUALITY);
  for (const quality of FALLBACK_QUALITIES) {
    if (dataUrlByteSize(result) <= TARGET_BYTES) break;
    result = source.encode(width, height, quality);
  }
  while (dataUrlByteSize(result) > TARGET_BYTES && Math.max(width, height) > MIN_SHRINK_SIDE) {
    width = Math.round(width * SHRINK_FACTOR);
    height = Math.round(height * SHRINK_FACTOR);
    result = source.encode(width, height, SHRINK_QUALITY);
  }
  const bytes = dataUrlByteSize(result);
  if (bytes > MAX_BYTES) throw new ImageCompressionError(`Image too large after compression (${Math.round(bytes / 1024)} KB)`);
  return result;
}

function loadImage(file: File): Promise<HTMLImageElement> {
  return new Promise((resolve, reject) => {
    const url = URL.createObjectURL(file);
    const image = new Image();
    image.onload = () => {
      URL.revokeObjectURL(url);
      resolve(image);
    };
    image.onerror = () => {
      URL.revokeObjectURL(url);
      reject(new ImageCompressionError("Could not read image"));
    };
    image.src = url;
  });
}

function canvasEncoder(image: HTMLImageElement): ImageEncoder {
  const canvas = document.createElement("canvas");
  const context = canvas.getContext("2d");
  if (!context) throw new ImageCompressionError("Canvas unsupported");
  return {
    width: image.naturalWidth,
    height: image.naturalHeight,
    encode(width, height, quality) {
      canvas.width = width;
      canvas.height = height;
      // JPEG has no transparency: lay the picture on white rather than black.
      context.fillStyle = "#ffffff";
      context.fillRect(0, 0, width, height);
      context.drawImage(image, 0, 0, width, height);
      return canvas.toDataURL("image/jpeg", quality);
    },
  };
}

/** Reads an image file and compresses it; failures are `ImageCompressionError`s with the reason to show. */
export async function compressImageFile(file: File): Promise<string> {
  if (!file.type.startsWith("image/")) throw new ImageCompressionError("Not an image file");
  const image = await loadImage(file);
  if (!image.naturalWidth || !image.naturalHeight) throw new ImageCompressionError("Invalid image dimensions");
  return compressWithEncoder(canvasEncoder(image));
}
