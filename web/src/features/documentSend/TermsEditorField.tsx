import { useMemo } from "react";
import { ConversionError, SimpleLexicalEditor, htmlToLexicalStateChecked, lexicalStateToHtmlChecked } from "@/features/editors";
import { isEditorState } from "@/shared/forms";

type TermsEditorFieldProps = {
  /** The terms as HTML when the dialog opened. */
  initialTerms: string;
  onChange: (terms: string) => void;
  readOnly?: boolean;
  /** Why the terms cannot be edited, shown while they are read-only. */
  readOnlyHint?: string;
};

const htmlOf = (state: string): string | undefined => {
  try {
    return lexicalStateToHtmlChecked(state);
  } catch (error) {
    if (error instanceof ConversionError) return undefined;
    throw error;
  }
};

const hasVisibleText = (html: string) =>
  html
    .replace(/<[^>]*>/g, "")
    .replace(/&nbsp;/g, " ")
    .trim() !== "";

/**
 * Terms and conditions in the compact editor. The editor writes HTML its own way, so what it reports for
 * the terms as loaded counts as the loaded text: unchanged terms stay equal to the saved ones.
 */
export function TermsEditorField({ initialTerms, onChange, readOnly = false, readOnlyHint }: TermsEditorFieldProps) {
  // The editor applies its initial value once; later changes of `initialTerms` are ignored on purpose.
  const { state, loadedHtml } = useMemo(() => {
    try {
      const initialState = isEditorState(initialTerms) ? initialTerms : htmlToLexicalStateChecked(initialTerms);
      return { state: initialState, loadedHtml: htmlOf(initialState) };
    } catch (error) {
      if (error instanceof ConversionError) return { state: "", loadedHtml: undefined };
      throw error;
    }
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);
  const report = (json: string) => {
    const html = htmlOf(json);
    if (html === undefined) return;
    if (html === loadedHtml) onChange(initialTerms);
    else onChange(hasVisibleText(html) ? html : "");
  };
  return (
    <div title={readOnly ? readOnlyHint : undefined}>
      <SimpleLexicalEditor value={state} placeholder="Add terms & conditions…" readOnly={readOnly} onChange={report} />
    </div>
  );
}
