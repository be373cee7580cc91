import { Download, ExternalLink } from "lucide-react";
import { lazy, Suspense, useState } from "react";
import { AnimatedIcon } from "@/shared/kit/AnimatedIcon";
import { Button } from "@/shared/kit/Button";
import { saveFile } from "@/shared/kit/saveFile";
import { showToast } from "@/shared/kit/showToast";
import { AudioPlayer } from "./AudioPlayer";
import type { FileViewKind } from "./fileSource";
import { openExternally } from "./openExternally";

function OpenExternallyButton({ address, filename }: { address: string; filename: string }) {
  const [busy, setBusy] = useState(false);
  const onPress = () => {
    setBusy(true);
    openExternally(address, filename)
      .catch((error: unknown) =>
        showToast("Could not open the file", { variant: "danger", description: error instanceof Error ? error.message : String(error) }),
      )
      .finally(() => setBusy(false));
  };
  return (
    <Button variant="secondary" size="sm" isLoading={busy} onPress={onPress}>
      <AnimatedIcon icon={ExternalLink} trigger="hover" />
      Open Externally
    </Button>
  );
}

const frameClass = "min-h-[70vh] w-full flex-1 rounded-lg border-0 bg-white";

// PDF.js is loaded only when a PDF is first shown, so it stays out of the entry module.
const PdfView = lazy(() => import("./PdfView"));

export type FileViewProps = { kind: FileViewKind; address: string; filename?: string; blob?: Blob; mimeType?: string };

/** The body of the viewer for one kind of file. */
export function FileView({ kind, address, filename, blob, mimeType }: FileViewProps) {
  if (kind === "audio") return <AudioPlayer src={address} filename={filename} />;
  if (kind === "sandboxed") {
    // Markup is shown without scripts and in an origin of its own, so it can reach neither the client nor the bridge.
    return (
      <div className="flex h-full flex-col gap-2">
        {blob && (
          <div>
            <Button variant="secondary" size="sm" onPress={() => void saveFile(blob, filename ?? "download", mimeType)}>
              <Download size={16} aria-hidden />
              Save
            </Button>
          </div>
        )}
        <iframe
          title={filename || "Preview"}
          src={address}
          sandbox=""
          referrerPolicy="no-referrer"
          className={frameClass}
          data-testid="sandboxed-frame"
        />
      </div>
    );
  }
  const externalName = kind === "pdf" ? "document.pdf" : (filename ?? "");
  return (
    <div className="flex h-full flex-col gap-2">
      <div>
        <OpenExternallyButton address={address} filename={externalName} />
      </div>
      {kind === "image" ? (
        <div className="flex min-h-[70vh] flex-1 items-center justify-center">
          <img src={address} alt={filename || "Preview"} className="max-h-full max-w-full object-contain" />
        </div>
      ) : kind === "pdf" ? (
        // Drawn by our own viewer: the web view's built-in one would run the document's scripts.
        <Suspense fallback={<div className="min-h-[70vh] flex-1" aria-busy="true" />}>
          <PdfView address={address} title={filename || "Document"} />
        </Suspense>
      ) : (
        // An address may lead anywhere: its page is shown without scripts and in an origin of its own.
        <iframe
          title={filename || "Document"}
          src={address}
          sandbox=""
          referrerPolicy="no-referrer"
          className={frameClass}
          data-testid="document-frame"
        />
      )}
    </div>
  );
}
