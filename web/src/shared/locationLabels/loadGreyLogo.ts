const LOGO_PATH = "/logo.png";
const LOGO_CANVAS_SIZE = 256;
const LOGO_FILTER = "grayscale(100%) contrast(1.5)";
/** A logo that has not arrived by then is given up, so the dialog never waits on it for ever. */
const LOGO_TIMEOUT_MS = 5_000;

function loadImage(src: string): Promise<HTMLImageElement> {
  return new Promise((resolve, reject) => {
    const image = new Image();
    const timer = setTimeout(() => reject(new Error(`${src} did not load in time`)), LOGO_TIMEOUT_MS);
    image.onload = () => {
      clearTimeout(timer);
      resolve(image);
    };
    image.onerror = () => {
      clearTimeout(timer);
      reject(new Error(`Could not load ${src}`));
    };
    image.src = src;
  });
}

/**
 * The application's logo in grey on a white 256 × 256 square, as a PNG data URL, for the
 * middle of the label codes; undefined when the logo cannot be loaded or drawn.
 */
export async function loadGreyLogo(src: string = LOGO_PATH): Promise<string | undefined> {
  try {
    const image = await loadImage(src);
    const canvas = document.createElement("canvas");
    canvas.width = LOGO_CANVAS_SIZE;
    canvas.height = LOGO_CANVAS_SIZE;
    const context = canvas.getContext("2d");
    if (!context) return undefined;
    context.fillStyle = "#ffffff";
    context.fillRect(0, 0, LOGO_CANVAS_SIZE, LOGO_CANVAS_SIZE);
    context.filter = LOGO_FILTER;
    context.drawImage(image, 0, 0, LOGO_CANVAS_SIZE, LOGO_CANVAS_SIZE);
    return canvas.toDataURL("image/png");
  } catch (error) {
    console.warn("[QrLabelModal] The logo could not be loaded; the codes carry none.", error);
    return undefined;
  }
}
