import { useMemo, useRef } from "react";
import { ConversionError, SimpleLexicalEditor, htmlToLexicalStateChecked, lexicalStateToHtmlChecked } from "@/features/editors";
import { isEditorState } from "@/shared/forms";
import { UNCONVERTED_TERMS, termsAsHtml, termsFromHtml } from "./termsText";

export type TermsEditorProps = {
  label: string;
  /** The stored terms (HTML or plain text), read once when the editor shows. */
  initialTerms: string;
  /** The edited terms as HTML, a single space when empty, or `UNCONVERTED_TERMS` when they did not convert. */
  onChange: (terms: string) => void;
  placeholder?: string;
  error?: string;
};

const TERMS_NOT_LOADED = "The stored terms could not be loaded. Saving is blocked so that they are not overwritten.";

/** The stored terms as editor state, or none when they do not convert. */
function initialStateOf(stored: string): string | null {
  if (isEditorState(stored)) return stored;
  try {
    return htmlToLexicalStateChecked(termsAsHtml(stored));
  } catch (error) {
    if (error instanceof ConversionError) return null;
    throw error;
  }
}

/** Terms as stored: their HTML, or the marker that refuses the save when they do not convert. */
function termsOf(json: string): string {
  try {
    return termsFromHtml(lexicalStateToHtmlChecked(json));
  } catch (error) {
    if (error instanceof ConversionError) return UNCONVERTED_TERMS;
    throw error;
  }
}

/**
 * Default terms in the compact rich-text editor; every change goes back as HTML. Terms that do not
 * convert, on the way in or out, never become empty text: the form is told, and refuses to save.
 */
export function TermsEditor({ label, initialTerms, onChange, placeholder, error }: TermsEditorProps) {
  // The editor applies its initial value once; later `initialTerms` changes are ignored on purpose.
  // eslint-disable-next-line react-hooks/exhaustive-deps
  const initialState = useMemo(() => initialStateOf(initialTerms), []);
  const unreadable = useRef(initialState === null);
  const shownError = error ?? (unreadable.current ? TERMS_NOT_LOADED : undefined);
  return (
    <div className="flex flex-col gap-1 text-sm">
      <span className="font-medium">{label}</span>
      <div className="rounded-xl border border-border">
        <SimpleLexicalEditor
          value={initialState ?? ""}
          placeholder={placeholder}
          onChange={(json) => onChange(unreadable.current ? UNCONVERTED_TERMS : termsOf(json))}
        />
      </div>
      {shownError ? <span className="text-xs text-danger">{shownError}</span> : null}
    </div>
  );
}
