import { ConversionError, htmlToLexicalStateChecked, lexicalStateToHtmlChecked } from "@/features/editors";
import { showToast } from "@/shared/kit";

export const DESCRIPTION_NOT_CONVERTED = "The description could not be converted. Nothing was saved; the stored description is kept.";
export const DESCRIPTION_NOT_LOADED = "The stored description could not be loaded. Saving is blocked so that it is not overwritten.";

/** A stored description as editor state; `unreadable` when it did not convert (the editor then starts empty). */
export function descriptionStateOf(html: string | undefined): { state: string; unreadable: boolean } {
  try {
    return { state: htmlToLexicalStateChecked(html ?? ""), unreadable: false };
  } catch (error) {
    if (!(error instanceof ConversionError)) throw error;
    showToast(DESCRIPTION_NOT_LOADED, { variant: "danger" });
    return { state: "", unreadable: true };
  }
}

/**
 * Builds the request of a form whose description is converted on the way out. A description
 * that was unreadable when loaded, or does not convert now, refuses the save with a clear error
 * (returned for the description field) instead of sending an empty text over the stored one.
 */
export function withConvertedDescription<Checked>(
  unreadable: boolean,
  check: (toHtml: (state: string) => string) => Checked,
): { checked: Checked } | { descriptionError: string } {
  const refuse = (message: string) => {
    showToast(message, { variant: "danger" });
    return { descriptionError: message };
  };
  if (unreadable) return refuse(DESCRIPTION_NOT_LOADED);
  try {
    return { checked: check(lexicalStateToHtmlChecked) };
  } catch (error) {
    if (error instanceof ConversionError) return refuse(DESCRIPTION_NOT_CONVERTED);
    throw error;
  }
}
