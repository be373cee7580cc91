import { createElement, useEffect, useRef, useState } from "react";
import { globalLoader, underLoader } from "@/core/loader";
import { showModalImperative } from "@/core/modals";
import { showToast } from "@/shared/kit";
import { descriptionStateOf, withConvertedDescription } from "../shared/products/descriptionText";
import { productHeadRequests, readRecord } from "../shared/products/productRequests";
import { CascadeWarningDialog } from "./CascadeWarningDialog";
import {
  checkHeadForm,
  emptyHeadForm,
  headFormFrom,
  tabOfFirstError,
  withName,
  type HeadFormErrors,
  type HeadFormValues,
  type HeadTab,
} from "./headForm";
import { saveProductHead } from "./saveProductHead";

/**
 * State and requests of the head form: add when `headId` is empty, else read the
 * head and save through the update-conflict protocol. `close(true)` after a save.
 */
export function useProductHeadForm(headId: string | undefined, close: (saved: boolean) => void) {
  const [values, setValues] = useState<HeadFormValues>(emptyHeadForm);
  const [errors, setErrors] = useState<HeadFormErrors>({});
  const [tab, setTab] = useState<HeadTab>("details");
  const [saving, setSaving] = useState(false);
  const [loaded, setLoaded] = useState(!headId);
  /** Bumped when a read fills the form, so the description editor starts from it. */
  const [editorKey, setEditorKey] = useState(0);
  const externalTouched = useRef(false);
  /** The stored description did not load into the editor: saving would overwrite it with what the editor shows. */
  const descriptionUnreadable = useRef(false);
  const closeRef = useRef(close);
  useEffect(() => {
    closeRef.current = close;
  });

  useEffect(() => {
    if (!headId) return;
    let current = true;
    const token = globalLoader.show("Loading data...");
    void readRecord((fallback) => productHeadRequests.byId(headId, undefined, fallback))
      .then((read) => {
        if (!current) return;
        if (read.kind === "ok") {
          const head = read.data;
          externalTouched.current = Boolean(head.externalDisplayHead?.trim());
          const description = descriptionStateOf(head.defaultDescription);
          descriptionUnreadable.current = description.unreadable;
          setValues(headFormFrom(head, description.state));
          setEditorKey((key) => key + 1);
          setLoaded(true);
          return;
        }
        if (read.kind === "refused") showToast(`Failed to load data: ${read.message}`, { variant: "danger" });
        else {
          console.error("Failed to load product head", headId);
          showToast("Error fetching data, please try again later", { variant: "danger" });
        }
        // An edit form without the stored head would save blanks over it.
        closeRef.current(false);
      })
      .finally(() => globalLoader.hide(token));
    return () => {
      current = false;
    };
  }, [headId]);

  const set =
    <Field extends keyof HeadFormValues>(field: Field) =>
    (value: HeadFormValues[Field]) => {
      if (field === "externalDisplayHead") externalTouched.current = true;
      setValues((previous) => (field === "name" ? withName(previous, value as string, externalTouched.current) : { ...previous, [field]: value }));
    };

  const submit = async () => {
    const converted = withConvertedDescription(descriptionUnreadable.current, (toHtml) => checkHeadForm(values, toHtml));
    if ("descriptionError" in converted) {
      setErrors({ defaultDescription: converted.descriptionError });
      setTab("details");
      return;
    }
    const { checked } = converted;
    if ("errors" in checked) {
      setErrors(checked.errors);
      setTab(tabOfFirstError(checked.errors) ?? tab);
      return;
    }
    setErrors({});
    setSaving(true);
    try {
      const saved = headId ? await update(headId, checked.form) : await add(checked.form);
      if (saved) {
        setValues(emptyHeadForm());
        closeRef.current(true);
      }
    } finally {
      setSaving(false);
    }
  };

  return { values, errors, tab, setTab, saving, loaded, editorKey, set, submit };
}

async function add(form: Parameters<typeof productHeadRequests.add>[0]): Promise<boolean> {
  const reply = await underLoader("Adding Product Head...", () => productHeadRequests.add(form));
  if (reply.ok) {
    showToast("Product head added successfully!", { variant: "success" });
    return true;
  }
  console.error("Failed to add product head:", reply.message);
  showToast("Failed to add product head.", { variant: "danger" });
  return false;
}

const update = (headId: string, form: Parameters<typeof productHeadRequests.add>[0]) =>
  saveProductHead({
    send: (allowCascade, fallback) => productHeadRequests.update(headId, form, allowCascade, fallback),
    confirmCascade: async () =>
      (await showModalImperative<boolean>((res) => createElement(CascadeWarningDialog, { res }), { size: "md", closeOnBackdropClick: false })) ===
      true,
  });
