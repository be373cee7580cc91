import { zodResolver } from "@hookform/resolvers/zod";
import { useRef, useState } from "react";
import { useFieldArray, useForm } from "react-hook-form";
import { editorStartState } from "@/features/editors";
import { newEnquiryLine, newEnquiryValues, type EnquiryFormValues } from "./enquiryFormValues";
import { valuesForSending } from "./enquiryPayloads";
import { enquiryFormSchema } from "./enquiryValidation";
import { rowKeyCounter, swapped, without, type LineRowData } from "./lineRows";
import type { LoadedEnquiry } from "./loadedEnquiry";
import type { ProductPanelHandle } from "./ProductPanel";

/** The form of an enquiry page: the values, the lines and what moves with each line. */
export function useEnquiryForm() {
  const form = useForm<EnquiryFormValues>({ defaultValues: newEnquiryValues(), resolver: zodResolver(enquiryFormSchema) });
  const lines = useFieldArray({ control: form.control, name: "products" });
  const [nextKey] = useState(rowKeyCounter);
  const newRow = (initialDescription = "", storedId?: string): LineRowData => ({ key: nextKey(), collapsed: false, initialDescription, storedId });
  const [rows, setRows] = useState<LineRowData[]>(() => [newRow()]);
  const panels = useRef(new Map<string, ProductPanelHandle>());

  const move = (from: number, to: number) => {
    if (to < 0 || to >= rows.length) return;
    lines.swap(from, to);
    setRows((current) => swapped(current, from, to));
  };

  return {
    form,
    rows,
    panelRef: (key: string) => (handle: ProductPanelHandle | null) => {
      if (handle) panels.current.set(key, handle);
      else panels.current.delete(key);
    },
    addLine: () => {
      lines.append(newEnquiryLine(), { shouldFocus: false });
      setRows((current) => [...current, newRow()]);
    },
    removeLine: (index: number) => {
      lines.remove(index);
      setRows((current) => without(current, index));
    },
    moveUp: (index: number) => move(index, index - 1),
    moveDown: (index: number) => move(index, index + 1),
    toggleCollapsed: (index: number) => setRows((current) => current.map((row, at) => (at === index ? { ...row, collapsed: !row.collapsed } : row))),
    /** Fills the form with a loaded record, each line with its own row. */
    load: (loaded: LoadedEnquiry) => {
      form.reset(loaded.values);
      setRows(loaded.values.products.map((line, index) => newRow(editorStartState(line.description), loaded.storedIds[index])));
    },
    /** The form values with every description read from its editor and turned into HTML. */
    valuesToSend: () =>
      valuesForSending(
        form.getValues(),
        rows.map((row) => panels.current.get(row.key)?.getDescriptionState()),
      ),
  };
}

export type EnquiryFormApi = ReturnType<typeof useEnquiryForm>;
