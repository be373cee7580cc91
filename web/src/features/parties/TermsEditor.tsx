import { useMemo } from "react";
import { SimpleLexicalEditor, htmlToLexicalState, lexicalStateToHtml } from "@/features/editors";
import { isEditorState, termsAsHtml, termsFromHtml } from "./termsText";

export type TermsEditorProps = {
  label: string;
  /** The stored terms (HTML or plain text), read once when the editor shows. */
  initialTerms: string;
  /** The edited terms as HTML, or a single space when empty. */
  onChange: (terms: string) => void;
  placeholder?: string;
  error?: string;
};

/** Default terms in the compact rich-text editor; every change goes back as HTML. */
export function TermsEditor({ label, initialTerms, onChange, placeholder, error }: TermsEditorProps) {
  // The editor applies its initial value once; later `initialTerms` changes are ignored on purpose.
  // eslint-disable-next-line react-hooks/exhaustive-deps
  const initialState = useMemo(() => (isEditorState(initialTerms) ? initialTerms : htmlToLexicalState(termsAsHtml(initialTerms))), []);
  return (
    <div className="flex flex-col gap-1 text-sm">
      <span className="font-medium">{label}</span>
      <div className="rounded-xl border border-border">
        <SimpleLexicalEditor value={initialState} placeholder={placeholder} onChange={(json) => onChange(termsFromHtml(lexicalStateToHtml(json)))} />
      </div>
      {error ? <span className="text-xs text-danger">{error}</span> : null}
    </div>
  );
}
