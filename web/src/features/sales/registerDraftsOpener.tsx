import { showModalImperative } from "@/core/modals";
import { registerRecordOpener } from "@/core/records";

/** Records of type `EnquiryDraft` open the drafts modal (xl); its code loads only when first used. */
export function registerDraftsOpener(): () => void {
  return registerRecordOpener("EnquiryDraft", async () => {
    const { DraftsModal } = await import("./DraftsModal");
    await showModalImperative<void>((res) => <DraftsModal res={res} />, { size: "xl" });
  });
}
