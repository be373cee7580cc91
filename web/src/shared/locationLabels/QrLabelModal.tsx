import { useMemo, useState } from "react";
import type { ModalResolve } from "@/core/modals";
import { fieldBoxClass, Labelled } from "@/shared/forms";
import { Button, saveFile, showToast } from "@/shared/kit";
import { labelFileName, labelSheetFileName } from "./labelFileNames";
import type { LabelLocation } from "./labelLocation";
import { labelPayload } from "./labelPayload";
import { labelPixels, parseLabelSize } from "./labelSize";
import { LabelSizeField } from "./LabelSizeField";
import { loadLabelFont, loadLabelSheetPdf, loadQrCodeImages } from "./qrLabelLibraries";
import { defaultQrPaperKey, qrPaperByKey, qrPaperSizes, type QrPaperKey } from "./qrPaperSizes";
import { useGreyLogo } from "./useGreyLogo";
import { useQrPreview } from "./useQrPreview";

export type QrLabelModalProps = {
  /** One or more locations; one label each. */
  locations: LabelLocation[];
  res: ModalResolve<void>;
};

type SaveKind = "png" | "svg" | "pdf";

const SAVE_FAILED_TEXT = "Could not create the QR label file";

const capitalised = (text: string) => text.charAt(0).toUpperCase() + text.slice(1);

/** The label dialog: a preview of the first location's code and its PNG, SVG and PDF sheet files. */
export function QrLabelModal({ locations }: QrLabelModalProps) {
  const first = locations[0]!;
  const logoState = useGreyLogo();
  const logo = logoState.loading ? undefined : logoState.logo;
  const [sizeEntry, setSizeEntry] = useState(String(2));
  const size = parseLabelSize(sizeEntry);
  const [paperKey, setPaperKey] = useState<QrPaperKey>(defaultQrPaperKey);
  const [working, setWorking] = useState<SaveKind | null>(null);

  const firstPayload = useMemo(() => labelPayload(first), [first]);
  const previewSize = labelPixels.preview(size);
  const preview = useQrPreview(firstPayload, previewSize, logo, !logoState.loading);

  const save = async (kind: SaveKind, produce: () => Promise<{ blob: Blob; name: string; type: string }>) => {
    if (working) return;
    setWorking(kind);
    try {
      const { blob, name, type } = await produce();
      await saveFile(blob, name, type);
    } catch (error) {
      console.error("[QrLabelModal] Saving the labels failed.", error);
      showToast(SAVE_FAILED_TEXT, { variant: "danger" });
    } finally {
      setWorking(null);
    }
  };

  const savePng = () =>
    save("png", async () => {
      const { renderQrCode } = await loadQrCodeImages();
      const blob = await renderQrCode(firstPayload, labelPixels.print(size), logo, "png");
      return { blob, name: labelFileName(first, "png"), type: "image/png" };
    });

  const saveSvg = () =>
    save("svg", async () => {
      const { renderQrCode } = await loadQrCodeImages();
      const blob = await renderQrCode(firstPayload, labelPixels.screen(size), logo, "svg");
      return { blob, name: labelFileName(first, "svg"), type: "image/svg+xml" };
    });

  const savePdf = () =>
    save("pdf", async () => {
      const [{ renderQrPngBytes }, { buildLabelSheetPdf }, font] = await Promise.all([loadQrCodeImages(), loadLabelSheetPdf(), loadLabelFont()]);
      const pdf = await buildLabelSheetPdf({
        locations,
        sizeInches: size,
        paper: qrPaperByKey(paperKey),
        codeImage: (location) => renderQrPngBytes(labelPayload(location), labelPixels.print(size), logo),
        font,
      });
      return { blob: new Blob([pdf], { type: "application/pdf" }), name: labelSheetFileName(locations), type: "application/pdf" };
    });

  const blocked = working !== null || logoState.loading;
  const others = locations.length - 1;

  return (
    <div className="flex flex-col gap-5 p-6">
      <header className="flex flex-col gap-1">
        <h2 className="text-xl font-semibold">{locations.length === 1 ? "Generate QR Code" : `Generate ${locations.length} QR Codes`}</h2>
        {locations.length === 1 ? (
          <p className="text-sm text-muted">
            {capitalised(first.locationType)}: {first.name}
          </p>
        ) : null}
      </header>

      <div className="flex flex-col items-center gap-2">
        <div className="flex items-center justify-center" style={{ width: previewSize, height: previewSize }}>
          {preview.status === "ready" ? (
            <img src={preview.url} alt={`QR code of ${first.name}`} width={previewSize} height={previewSize} />
          ) : preview.status === "failed" ? (
            <span className="text-sm text-danger">The QR code could not be drawn.</span>
          ) : (
            <span className="text-sm text-muted" role="status">
              Drawing…
            </span>
          )}
        </div>
        {others > 0 ? <p className="text-sm text-muted">+{others} more</p> : null}
      </div>

      <div className="grid gap-4 sm:grid-cols-2">
        <LabelSizeField entry={sizeEntry} onEntryChange={setSizeEntry} isDisabled={working !== null} />
        <Labelled label="Paper Size (PDF)">
          <select
            className={fieldBoxClass()}
            value={paperKey}
            disabled={working !== null}
            onChange={(event) => setPaperKey(qrPaperByKey(event.target.value).key)}
          >
            {qrPaperSizes.map((paper) => (
              <option key={paper.key} value={paper.key}>
                {paper.label}
              </option>
            ))}
          </select>
        </Labelled>
      </div>

      <div className="flex flex-wrap justify-end gap-3">
        <Button variant="secondary" isDisabled={blocked} isLoading={working === "png"} onPress={() => void savePng()}>
          PNG
        </Button>
        <Button variant="secondary" isDisabled={blocked} isLoading={working === "svg"} onPress={() => void saveSvg()}>
          SVG
        </Button>
        <Button isDisabled={blocked} isLoading={working === "pdf"} onPress={() => void savePdf()}>
          PDF
        </Button>
      </div>
    </div>
  );
}
