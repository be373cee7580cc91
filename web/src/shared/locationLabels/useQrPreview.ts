import { useEffect, useState } from "react";
import { loadQrCodeImages } from "./qrLabelLibraries";

export type QrPreview = { status: "waiting" } | { status: "ready"; url: string } | { status: "failed" };

/** The preview image of a code, drawn once `enabled`; redrawn when its payload, size or logo change. */
export function useQrPreview(payload: string, pixelSize: number, logo: string | undefined, enabled: boolean): QrPreview {
  const [preview, setPreview] = useState<QrPreview>({ status: "waiting" });
  useEffect(() => {
    if (!enabled) return;
    let live = true;
    let url: string | undefined;
    void loadQrCodeImages()
      .then(({ renderQrCode }) => renderQrCode(payload, pixelSize, logo, "png"))
      .then((blob) => {
        if (!live) return;
        url = URL.createObjectURL(blob);
        setPreview({ status: "ready", url });
      })
      .catch((error: unknown) => {
        console.error("[QrLabelModal] The preview could not be drawn.", error);
        if (live) setPreview({ status: "failed" });
      });
    return () => {
      live = false;
      if (url) URL.revokeObjectURL(url);
    };
  }, [payload, pixelSize, logo, enabled]);
  return preview;
}
