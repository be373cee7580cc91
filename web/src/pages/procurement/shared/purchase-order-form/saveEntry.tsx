import { globalLoader } from "@/core/loader";
import { showModalImperative } from "@/core/modals";
import { convertLineDescriptions, LineDescriptionError } from "@/features/editors";
import { showToast } from "@/shared/kit";
import { purchaseOrderSaveFields, type PurchaseOrderFormValues } from "@/features/purchaseOrders";
import type { EntryMember, LoadedEntry, SaveFields } from "./entryMember";
import { purchaseOrderFormMessages } from "./entryFormMessages";
import { postPurchaseOrderSave } from "./entryRequests";
import { FixTheseModal } from "./FixTheseModal";
import { makelessLines } from "./makelessLines";

const nextTurn = () => new Promise<void>((resolve) => setTimeout(resolve, 0));

/**
 * The header and lines to send: each description taken from its editor (`editorStates[i]`) and
 * turned into HTML. A description that does not convert rejects with `LineDescriptionError`,
 * so its text is never sent empty.
 */
export async function gatherSaveFields(values: PurchaseOrderFormValues, editorStates: readonly string[]): Promise<SaveFields> {
  const lines = values.products.map((line, index) => ({ ...line, description: editorStates[index] ?? "" }));
  await nextTurn();
  return purchaseOrderSaveFields({ ...values, products: await convertLineDescriptions(lines) });
}

type SaveInput = {
  member: EntryMember;
  entry: LoadedEntry | undefined;
  values: PurchaseOrderFormValues;
  editorStates: readonly string[];
  autoNumbering: boolean;
  navigate: (path: string) => void;
};

/** Checks the form, then sends the member's save under the loader; moves on only after a success. */
export async function saveEntry({ member, entry, values, editorStates, autoNumbering, navigate }: SaveInput): Promise<boolean> {
  const messages = purchaseOrderFormMessages(values, { autoNumbering, makeless: await makelessLines(values) });
  if (messages.length > 0) {
    await showModalImperative<true>((resolve) => <FixTheseModal messages={messages} resolve={resolve} />, { size: "md" });
    return false;
  }
  const { save } = member;
  const token = globalLoader.show("Saving Purchase Order", save.subtitle);
  try {
    let fields: SaveFields;
    try {
      fields = await gatherSaveFields(values, editorStates);
    } catch (error) {
      if (!(error instanceof LineDescriptionError)) throw error;
      showToast(error.message, { variant: "danger" });
      return false;
    }
    const result = await postPurchaseOrderSave(save.path, save.body(fields, entry), save.fallback);
    if (!result.ok) {
      showToast(result.message, { variant: "danger" });
      return false;
    }
    showToast(save.success, { variant: "success" });
    navigate(save.to(result.data));
    return true;
  } finally {
    globalLoader.hide(token);
  }
}
