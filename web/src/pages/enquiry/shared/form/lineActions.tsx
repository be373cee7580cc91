import type { UseFormGetValues, UseFormSetValue } from "react-hook-form";
import type { SimpleLexicalEditorHandle } from "@/features/editors";
import { formatRupeesTwoDecimals } from "@/shared/format";
import { showToast } from "@/shared/kit";
import { roundTo2, type EnquiryFormValues } from "./enquiryFormValues";
import { openEnquiryQuickView, type LineAnalyticsActions } from "./lineModalRegistry";
import { openOrderWindow } from "./openOrderWindow";
import { filesAttachedText, hasPoDetails, mergedIds, poReferenceParagraph, type OrderReference } from "./poReference";
import type { PredictedRate } from "./ratePrediction";

type LineActionDeps = {
  index: number;
  getValues: UseFormGetValues<EnquiryFormValues>;
  setValue: UseFormSetValue<EnquiryFormValues>;
  editor: () => SimpleLexicalEditorHandle | null;
};

/** What the analytics, the supplier comparison and the rate prediction may do to one line. */
export function lineActions({ index, getValues, setValue, editor }: LineActionDeps) {
  const setPrice = (rate: number) => setValue(`products.${index}.pricePerUnit`, roundTo2(rate), { shouldDirty: true });
  const attach = (fileIds: readonly string[]) => setValue("attachments", mergedIds(getValues("attachments") ?? [], fileIds), { shouldDirty: true });
  const cite = (reference: OrderReference) => editor()?.appendParagraph(poReferenceParagraph(reference));

  const actions: LineAnalyticsActions = {
    applyRate: setPrice,
    applyRateAndDescription: (rate, description) => {
      setPrice(rate);
      editor()?.setEditorState(description);
    },
    applyRatePlus20: (rate) => setPrice(rate * 1.2),
    applyOrderReference: (rate, reference) => {
      setPrice(rate);
      if (hasPoDetails(reference)) {
        cite(reference);
        showToast("PO reference added to description.", { variant: "success" });
      } else showToast("Rate applied.", { variant: "success" });
    },
    attachPoFiles: (fileIds) => {
      if (fileIds.length === 0) return;
      attach(fileIds);
      showToast(filesAttachedText(fileIds.length), { variant: "success" });
    },
    openRecord: (kind, id) => {
      if (kind === "order") void openOrderWindow(id);
      else openEnquiryQuickView(id);
    },
  };

  /** The contract-rate toast's offer: cite the previous order and attach its files. */
  const attachPreviousPo = (reference: OrderReference) => {
    cite(reference);
    const files = reference.poDocumentIds ?? [];
    if (files.length > 0) {
      attach(files);
      showToast(`Previous PO referenced + ${files.length} ${files.length === 1 ? "file" : "files"} attached.`, { variant: "success" });
    } else showToast("Previous PO reference added to description.", { variant: "success" });
  };

  const offerContractPo = (predicted: PredictedRate) => {
    const reference = predicted.reference ?? {};
    showToast(`Rate contract detected — ${formatRupeesTwoDecimals(predicted.rate)}. Attach your previous PO?`, {
      variant: "success",
      description: (
        <button type="button" className="font-semibold underline" onClick={() => attachPreviousPo(reference)}>
          Attach PO
        </button>
      ),
    });
  };

  return { actions, setPrice, offerContractPo };
}
