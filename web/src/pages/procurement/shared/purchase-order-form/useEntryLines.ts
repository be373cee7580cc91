import { useRef, useState } from "react";
import { useFieldArray, useForm } from "react-hook-form";
import { editorStartState } from "@/features/editors";
import type { PurchaseOrderLinePanelHandle } from "@/features/purchaseOrders/formPanels";
import { newPurchaseOrderLine, type PurchaseOrderFormValues } from "@/features/purchaseOrders";
import type { EntryLine } from "./entryLines";

/** What the page keeps beside each line and moves or drops together with it. */
export type LineRow = {
  /** "pk-<n>", n counting up on this page and never given twice. */
  key: string;
  collapsed: boolean;
  /** The editor state the line's description editor starts from. */
  descriptionToLoad: string;
};

/** The form's values as loaded: the lines may carry their stored identifier and source links, which the form keeps untouched. */
export type EntryFormValues = Omit<PurchaseOrderFormValues, "products"> & { products: EntryLine[] };

export const blankEntryValues = (): EntryFormValues => ({
  idOfSupplier: "",
  idOfSupplierContactPerson: null,
  dateOfPo: Date.now(),
  poNumber: "",
  supplierQuotationNo: "",
  offerDate: null,
  products: [newPurchaseOrderLine()],
});

/**
 * The entry form's values and its lines with what moves with each: render key, collapsed flag,
 * editor and the description it loads. `appendStart` is the first line a merge appended (the
 * lines before it are the draft's own); removing a line above it moves it up, moving lines does not.
 */
export function useEntryLines() {
  const form = useForm<PurchaseOrderFormValues>({ defaultValues: blankEntryValues() });
  const lines = useFieldArray({ control: form.control, name: "products" });
  const counter = useRef(0);
  const newRow = (descriptionToLoad = ""): LineRow => ({ key: `pk-${counter.current++}`, collapsed: false, descriptionToLoad });
  const [rows, setRows] = useState<LineRow[]>(() => [newRow()]);
  const [appendStart, setAppendStart] = useState<number | null>(null);
  const panels = useRef(new Map<string, PurchaseOrderLinePanelHandle>());
  const indexOf = (fieldId: string) => lines.fields.findIndex((field) => field.id === fieldId);

  const move = (fieldId: string, step: -1 | 1) => {
    const from = indexOf(fieldId);
    const to = from + step;
    if (from < 0 || to < 0 || to >= lines.fields.length) return;
    lines.swap(from, to);
    setRows((current) => current.map((row, at) => (at === from ? current[to] : at === to ? current[from] : row) as LineRow));
  };

  return {
    form,
    fields: lines.fields,
    rows,
    appendStart,
    panelRef: (key: string) => (handle: PurchaseOrderLinePanelHandle | null) => {
      if (handle) panels.current.set(key, handle);
      else panels.current.delete(key);
    },
    addLine: () => {
      lines.append(newPurchaseOrderLine(), { shouldFocus: false });
      setRows((current) => [...current, newRow()]);
    },
    removeLine: (fieldId: string) => {
      const index = indexOf(fieldId);
      if (index < 0) return;
      lines.remove(index);
      setRows((current) => current.filter((_, at) => at !== index));
      setAppendStart((start) => (start !== null && index < start ? start - 1 : start));
    },
    moveUp: (fieldId: string) => move(fieldId, -1),
    moveDown: (fieldId: string) => move(fieldId, 1),
    toggleCollapsed: (fieldId: string) => {
      const index = indexOf(fieldId);
      setRows((current) => current.map((row, at) => (at === index ? { ...row, collapsed: !row.collapsed } : row)));
    },
    /** Fills the form, each line with a new row; `start` marks the first appended line. */
    load: (values: EntryFormValues, start: number | null = null) => {
      form.reset(values);
      setRows(values.products.map((line) => newRow(editorStartState(line.description))));
      setAppendStart(start);
    },
    /** Each line's description as its editor holds it now. */
    editorStates: (): string[] =>
      rows.map(
        (row, index) => panels.current.get(row.key)?.getDescriptionState() ?? editorStartState(form.getValues(`products.${index}.description`) ?? ""),
      ),
  };
}

export type EntryLinesApi = ReturnType<typeof useEntryLines>;
