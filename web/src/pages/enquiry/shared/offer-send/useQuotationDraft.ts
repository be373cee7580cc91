import type { EnquiryRead } from "@vornhal/model";
import { sameColumns, type QuotationColumns } from "@vornhal/model/records";
import { useEffect, useState } from "react";
import { fetchColumnDefaults, saveQuotationDraft, type QuotationDraftValues } from "./offerSendRequests";
import {
  columnsFromSavedDefaults,
  draftSubjectOf,
  draftTermsOf,
  hasDraftColumns,
  initialColumns,
  initialPdfSubject,
  initialTerms,
} from "./offerSendRules";

export type QuotationDraft = {
  values: QuotationDraftValues;
  /** The subject and terms the enquiry's stored draft holds, for the "(using saved draft)" marks. */
  storedSubject?: string;
  storedTerms?: string;
  /** Whether subject, terms or columns differ from the saved ones. */
  changed: boolean;
  setSubject: (subject: string) => void;
  setTerms: (terms: string) => void;
  setColumns: (columns: QuotationColumns) => void;
  /** Saves the draft; the saved values become the current ones. Resolves whether it was saved. */
  save: () => Promise<boolean>;
};

const differ = (a: QuotationDraftValues, b: QuotationDraftValues) =>
  a.subject.trim() !== b.subject.trim() || a.terms !== b.terms || !sameColumns(a.columnConfig, b.columnConfig);

/** The quotation's subject, terms and columns as first set from the enquiry, its draft and the user's column defaults. */
export function useQuotationDraft(enquiry: EnquiryRead): QuotationDraft {
  const [values, setValues] = useState<QuotationDraftValues>(() => ({
    subject: initialPdfSubject(enquiry),
    terms: initialTerms(enquiry),
    columnConfig: initialColumns(enquiry),
  }));
  const [saved, setSaved] = useState(values);
  const [stored, setStored] = useState(() => ({ subject: draftSubjectOf(enquiry), terms: draftTermsOf(enquiry) }));

  useEffect(() => {
    if (hasDraftColumns(enquiry)) return;
    let live = true;
    void fetchColumnDefaults().then((defaults) => {
      if (!live || !defaults) return;
      const columnConfig = columnsFromSavedDefaults(enquiry, defaults);
      setValues((current) => ({ ...current, columnConfig }));
      setSaved((current) => ({ ...current, columnConfig }));
    });
    return () => {
      live = false;
    };
  }, [enquiry]);

  return {
    values,
    storedSubject: stored.subject,
    storedTerms: stored.terms,
    changed: differ(values, saved),
    setSubject: (subject) => setValues((current) => ({ ...current, subject })),
    setTerms: (terms) => setValues((current) => ({ ...current, terms })),
    setColumns: (columnConfig) => setValues((current) => ({ ...current, columnConfig })),
    save: async () => {
      const result = await saveQuotationDraft(enquiry._id, values);
      if (!result.ok) return false;
      setSaved(values);
      setStored({ subject: values.subject.trim() || undefined, terms: values.terms });
      return true;
    },
  };
}
