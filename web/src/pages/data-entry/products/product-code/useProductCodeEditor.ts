import { useEffect, useRef, useState } from "react";
import { globalLoader, underLoader } from "@/core/loader";
import { showToast } from "@/shared/kit";
import { allProductUnits, productCodeRequests, readRecord, type ProductUnitRow } from "../../shared/products/productRequests";
import { checkCodeForm, codeFormFrom, newCodeForm, type CodeFormErrors, type CodeFormValues, type HeadRules } from "./codeForm";
import { explainCodeRefusal } from "./saveProductCode";
import { descriptionStateOf, withConvertedDescription } from "../../shared/products/descriptionText";

/** The units the head allows, read once; a failure is told once. */
function useHeadUnits(allowed: readonly string[]) {
  const [units, setUnits] = useState<ProductUnitRow[]>([]);
  const allowedKey = allowed.join(",");
  useEffect(() => {
    let current = true;
    void allProductUnits().then((reply) => {
      if (!current) return;
      if (!reply.ok) {
        showToast(reply.message, { variant: "danger" });
        return;
      }
      const wanted = new Set(allowedKey.split(","));
      setUnits((Array.isArray(reply.data) ? reply.data : []).filter((unit) => wanted.has(String(unit._id))));
    });
    return () => {
      current = false;
    };
  }, [allowedKey]);
  return units;
}

export type CodeEditorTarget = {
  /** The code to edit or view; empty to add one. */
  codeId?: string;
  headId: string;
  head: HeadRules;
  /** The head's default description as editor state, for a new code. */
  headDescriptionState?: string;
};

/** State and requests of the code editor; `close(true)` after a save. */
export function useProductCodeEditor({ codeId, headId, head, headDescriptionState = "" }: CodeEditorTarget, close: (saved: boolean) => void) {
  const [values, setValues] = useState<CodeFormValues>(() => newCodeForm(head, headDescriptionState));
  const [errors, setErrors] = useState<CodeFormErrors>({});
  const [saving, setSaving] = useState(false);
  const [loaded, setLoaded] = useState(!codeId);
  const [editorKey, setEditorKey] = useState(0);
  const units = useHeadUnits(head.allowedUnit);
  const latest = useRef({ head, close });
  /** The stored description did not load into the editor: saving would overwrite it with what the editor shows. */
  const descriptionUnreadable = useRef(false);
  useEffect(() => {
    latest.current = { head, close };
  });

  useEffect(() => {
    if (!codeId) return;
    let current = true;
    const token = globalLoader.show("Loading data...");
    void readRecord((fallback) => productCodeRequests.byId(codeId, undefined, fallback))
      .then((read) => {
        if (!current) return;
        if (read.kind === "ok") {
          const description = descriptionStateOf(read.data.defaultDescription);
          descriptionUnreadable.current = description.unreadable;
          setValues(codeFormFrom(read.data, latest.current.head, description.state));
          setEditorKey((key) => key + 1);
          setLoaded(true);
          return;
        }
        if (read.kind === "refused") showToast("Failed to load data.", { variant: "danger" });
        else showToast("Error fetching data, please try again later", { variant: "danger" });
        latest.current.close(false);
      })
      .finally(() => globalLoader.hide(token));
    return () => {
      current = false;
    };
  }, [codeId]);

  const set =
    <Field extends keyof CodeFormValues>(field: Field) =>
    (value: CodeFormValues[Field]) =>
      setValues((previous) => ({ ...previous, [field]: value }));

  const submit = async () => {
    const converted = withConvertedDescription(descriptionUnreadable.current, (toHtml) => checkCodeForm(values, headId, toHtml));
    if ("descriptionError" in converted) {
      setErrors({ defaultDescription: converted.descriptionError });
      return;
    }
    const { checked } = converted;
    if ("errors" in checked) {
      setErrors(checked.errors);
      return;
    }
    setErrors({});
    setSaving(true);
    try {
      if (!codeId) {
        const reply = await underLoader("Adding Product Code...", () => productCodeRequests.add(checked.form));
        if (!reply.ok) {
          console.error("Failed to add product code:", reply.message);
          showToast("Failed to add product code.", { variant: "danger" });
          return;
        }
        showToast("Product code added successfully!", { variant: "success" });
      } else {
        const reply = await underLoader("Updating Product Code...", () => productCodeRequests.update(codeId, checked.form, false));
        if (!reply.ok) {
          await explainCodeRefusal(reply, { id: codeId, name: values.name });
          return;
        }
        showToast("Product code updated successfully!", { variant: "success" });
      }
      setValues(newCodeForm(latest.current.head, headDescriptionState));
      latest.current.close(true);
    } finally {
      setSaving(false);
    }
  };

  return { values, errors, saving, loaded, editorKey, units, set, submit };
}
