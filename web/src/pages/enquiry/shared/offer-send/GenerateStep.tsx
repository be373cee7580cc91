import { fieldBoxClass } from "@/shared/forms";
import { PdfColumnMenu, TermsEditorField } from "@/features/documentSend";
import type { QuotationDraft } from "./useQuotationDraft";

const LOCKED_TIP = "Unqueue the enquiry first to edit subject or terms.";

type GenerateStepProps = {
  draft: QuotationDraft;
  /** The subject made from the enquiry's heads. */
  automaticSubject: string;
  /** The terms as the dialog opened with them. */
  initialTerms: string;
  isQueued: boolean;
};

const Mark = ({ text }: { text: string }) => <span className="ml-1 text-xs font-normal text-muted">{text}</span>;

/** The PDF's subject, terms and columns. */
export function GenerateStep({ draft, automaticSubject, initialTerms, isQueued }: GenerateStepProps) {
  const subject = draft.values.subject.trim();
  const subjectMark =
    draft.storedSubject !== undefined && subject === draft.storedSubject
      ? "(using saved draft)"
      : draft.storedSubject === undefined && automaticSubject !== "" && subject === automaticSubject
        ? "(auto-generated)"
        : undefined;
  const termsMark = draft.storedTerms !== undefined && draft.values.terms === draft.storedTerms ? "(using saved draft)" : undefined;

  return (
    <div className="flex flex-col gap-4">
      {/* The columns are saved with the draft, which stays as it is while the enquiry is queued. */}
      <div className="flex justify-end" title={isQueued ? LOCKED_TIP : undefined}>
        <PdfColumnMenu columns={draft.values.columnConfig} onChange={draft.setColumns} isDisabled={isQueued} />
      </div>
      {isQueued ? (
        <p role="status" className="rounded-lg bg-warning/15 px-3 py-2 text-sm text-warning-foreground">
          This enquiry is queued — subject and terms are locked. Unqueue first to edit.
        </p>
      ) : null}
      <label className="flex flex-col gap-1 text-sm">
        <span className="font-medium">PDF Subject:{subjectMark ? <Mark text={subjectMark} /> : null}</span>
        <input
          className={fieldBoxClass()}
          placeholder="Proposal for supply of …"
          value={draft.values.subject}
          readOnly={isQueued}
          title={isQueued ? LOCKED_TIP : undefined}
          onChange={(event) => draft.setSubject(event.target.value)}
        />
      </label>
      <div className="flex flex-col gap-1 text-sm">
        <span className="font-medium">Terms &amp; Conditions:{termsMark ? <Mark text={termsMark} /> : null}</span>
        <TermsEditorField initialTerms={initialTerms} readOnly={isQueued} readOnlyHint={LOCKED_TIP} onChange={draft.setTerms} />
      </div>
    </div>
  );
}
