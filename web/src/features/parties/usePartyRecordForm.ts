import { useEffect, useLayoutEffect, useRef, useState } from "react";
import { globalLoader } from "@/core/loader";
import type { DataResult } from "@/core/service";
import { showToast } from "@/shared/kit";
import { useFirmDefaultTerms, type DefaultTermsKind } from "./defaultTerms";
import { termsAsHtml } from "./termsText";

export type PartyRecordFormOptions<Form> = {
  /** The record to edit; null for a new one. */
  editId: string | null;
  emptyForm: () => Form;
  /** A stored record put into the form. */
  formFrom: (record: Record<string, unknown>) => Form;
  fetchRecord: (id: string) => Promise<DataResult<Record<string, unknown>>>;
  /** Loader title while the record is read, e.g. "Loading customer...". */
  loadingTitle: string;
  /** Toast when the record cannot be read; the dialog then closes through `onLoadFailed`. */
  loadFailedText: string;
  onLoadFailed: () => void;
  /** Whose default terms a new record starts from, and where in the form they go. */
  defaultTerms: { kind: DefaultTermsKind; apply: (form: Form, html: string) => Form };
};

/**
 * The form of a customer or supplier dialog. A new record starts empty with the
 * firm's default terms (when not blank); an edited one is read by id first.
 * `ready` turns true once the form holds what it should start with; `stored`
 * keeps the form as it was read.
 */
export function usePartyRecordForm<Form>(options: PartyRecordFormOptions<Form>) {
  const { editId, emptyForm, defaultTerms } = options;
  const [form, setForm] = useState<Form>(emptyForm);
  const stored = useRef<Form | null>(null);
  const [loaded, setLoaded] = useState(editId === null);
  const firmTerms = useFirmDefaultTerms(defaultTerms.kind, editId === null);
  const [termsReady, setTermsReady] = useState(editId !== null);
  const latest = useRef(options);
  useLayoutEffect(() => {
    latest.current = options;
  });

  useEffect(() => {
    if (firmTerms === null || termsReady) return;
    if (firmTerms) setForm((previous) => latest.current.defaultTerms.apply(previous, termsAsHtml(firmTerms)));
    setTermsReady(true);
  }, [firmTerms, termsReady]);

  useEffect(() => {
    if (!editId) return;
    let active = true;
    const { fetchRecord, loadingTitle } = latest.current;
    const token = globalLoader.show(loadingTitle);
    void fetchRecord(editId).then((result) => {
      globalLoader.hide(token);
      if (!active) return;
      const { formFrom, loadFailedText, onLoadFailed } = latest.current;
      if (!result.ok || !result.data) {
        console.error(`${loadFailedText}:`, result.ok ? "no record" : result.message);
        showToast(loadFailedText, { variant: "danger" });
        onLoadFailed();
        return;
      }
      stored.current = formFrom(result.data);
      setForm(stored.current);
      setLoaded(true);
    });
    return () => {
      active = false;
      globalLoader.hide(token);
    };
  }, [editId]);

  const update = (changes: Partial<Form>) => setForm((previous) => ({ ...previous, ...changes }));
  return { form, update, stored, ready: loaded && termsReady };
}
