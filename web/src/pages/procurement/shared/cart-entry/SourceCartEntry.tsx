import { useEffect, useState } from "react";
import { useNavigate } from "react-router-dom";
import { showToast } from "@/shared/kit";
import { readCodeHead } from "./cartEntryRequests";
import type { LineOrigin } from "./cartLineRules";
import { CartLineForm } from "./CartLineForm";
import { loadEnquirySource, loadOrderSource } from "./loadSourceDocument";
import type { SourceDocument, SourceLine } from "./sourceDocument";
import { useAddLine } from "./useAddLine";
import { useCartLine } from "./useCartLine";

export type SourceCartEntryProps = { kind: "enquiry" | "order"; id: string };

/** The enquiry or order, once loaded; a failure is told and may send the user elsewhere. */
function useSourceDocument({ kind, id }: SourceCartEntryProps): SourceDocument | null {
  const navigate = useNavigate();
  const [document, setDocument] = useState<SourceDocument | null>(null);
  useEffect(() => {
    let active = true;
    void (kind === "enquiry" ? loadEnquirySource(id) : loadOrderSource(id)).then((outcome) => {
      if (!active) return;
      if ("loaded" in outcome) return setDocument(outcome.loaded);
      showToast(outcome.message, { variant: "danger" });
      if (outcome.redirect) navigate(outcome.redirect, { replace: true });
    });
    return () => {
      active = false;
    };
  }, [kind, id, navigate]);
  return document;
}

/** Where a walked line goes back to in the sales records. */
function originOf(document: SourceDocument, line: SourceLine, index: number): LineOrigin {
  return document.kind === "enquiry"
    ? { sourceEnquiryId: document.enquiryId, sourceProductIndex: index, sourceEnquiryProductOid: line._id || undefined }
    : { sourceEnquiryId: document.enquiryId, sourceEnquiryProductOid: line.sourceEnquiryProductOid ?? null };
}

/** Walks the document's lines one by one into the cart, and ends on the cart. */
function SourceWalk({ document }: { document: SourceDocument }) {
  const navigate = useNavigate();
  const [index, setIndex] = useState(0);
  const line = useCartLine(document.kind);
  const current = document.lines[index]!;
  const { enterLine } = line;
  useEffect(() => {
    if (document.kind === "enquiry") return enterLine(current, current.productHeadId ?? "");
    // An order line names only its code: its head is looked up ("" when it cannot be read).
    let active = true;
    void readCodeHead(current.idOfProductCode).then((head) => {
      if (active) enterLine(current, head);
    });
    return () => {
      active = false;
    };
  }, [current, document.kind, enterLine]);

  const last = index === document.lines.length - 1;
  const next = () => (last ? navigate("/procurement/cart") : setIndex(index + 1));
  const { busy, add } = useAddLine(line, { origin: originOf(document, current, index), next });
  return (
    <div className="flex flex-col gap-4">
      <p className="text-sm font-medium text-muted">
        {document.customerName || "?"} · product {index + 1} of {document.lines.length}
      </p>
      <CartLineForm line={line} addLabel={last ? "Add And Go to Cart" : "Add (next product)"} busy={busy} onAdd={add} />
    </div>
  );
}

/** The cart entry of an enquiry's or an order's lines. */
export function SourceCartEntry(props: SourceCartEntryProps) {
  const document = useSourceDocument(props);
  return document ? <SourceWalk key={`${document.kind}:${document._id}`} document={document} /> : null;
}
