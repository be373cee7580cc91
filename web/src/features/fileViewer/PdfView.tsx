import { getDocument, GlobalWorkerOptions, type PDFDocumentLoadingTask } from "pdfjs-dist";
// The worker ships in our own build (an asset of this chunk), so PDFs open offline.
import workerAddress from "pdfjs-dist/build/pdf.worker.min.mjs?url";
import { useEffect, useRef, useState } from "react";

GlobalWorkerOptions.workerSrc = workerAddress;

type Status = "loading" | "ready" | "failed";

/** Widest page drawn, in CSS pixels; narrower containers scale pages to fit. */
const MAX_PAGE_WIDTH = 1200;

/**
 * A PDF drawn page by page on canvases by the bundled PDF.js. Only the pages are drawn: the document's
 * scripts, forms and links are never run or made live, so nothing in the file acts in the client's origin.
 */
export default function PdfView({ address, title }: { address: string; title: string }) {
  const pagesRef = useRef<HTMLDivElement | null>(null);
  const [status, setStatus] = useState<Status>("loading");

  useEffect(() => {
    const pages = pagesRef.current;
    if (!pages) return;
    let cancelled = false;
    let task: PDFDocumentLoadingTask | null = null;
    setStatus("loading");

    const draw = async () => {
      const data = new Uint8Array(await (await fetch(address)).arrayBuffer());
      if (cancelled) return;
      task = getDocument({ data, enableXfa: false });
      const document = await task.promise;
      const width = Math.min(pages.clientWidth || MAX_PAGE_WIDTH, MAX_PAGE_WIDTH);
      const pixelRatio = window.devicePixelRatio || 1;
      for (let number = 1; number <= document.numPages && !cancelled; number += 1) {
        const page = await document.getPage(number);
        const viewport = page.getViewport({ scale: width / page.getViewport({ scale: 1 }).width });
        const canvas = pages.ownerDocument.createElement("canvas");
        canvas.width = Math.floor(viewport.width * pixelRatio);
        canvas.height = Math.floor(viewport.height * pixelRatio);
        canvas.style.width = `${Math.floor(viewport.width)}px`;
        canvas.style.height = `${Math.floor(viewport.height)}px`;
        canvas.className = "block bg-white shadow";
        canvas.setAttribute("role", "img");
        canvas.setAttribute("aria-label", `Page ${number} of ${document.numPages}`);
        pages.append(canvas);
        await page.render({ canvas, viewport, transform: pixelRatio === 1 ? undefined : [pixelRatio, 0, 0, pixelRatio, 0, 0] }).promise;
        if (number === 1 && !cancelled) setStatus("ready");
      }
    };
    draw().catch((error: unknown) => {
      if (cancelled) return;
      console.error("Failed to show PDF:", error);
      setStatus("failed");
    });
    return () => {
      cancelled = true;
      void task?.destroy();
      pages.replaceChildren();
    };
  }, [address]);

  return (
    <div
      className="relative min-h-[70vh] w-full flex-1 overflow-auto rounded-lg bg-default"
      data-testid="pdf-view"
      data-status={status}
      aria-label={title}
      aria-busy={status === "loading"}
    >
      {status === "failed" ? (
        <p className="p-6 text-center text-sm text-danger">This PDF could not be shown. Use "Open Externally" to open it in another program.</p>
      ) : null}
      <div ref={pagesRef} className="flex flex-col items-center gap-3 p-3" />
    </div>
  );
}
