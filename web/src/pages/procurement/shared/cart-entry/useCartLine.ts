import { useCallback, useEffect, useRef, useState } from "react";
import { lexicalStateToHtml, type SimpleLexicalEditorHandle } from "@/features/editors";
import type { RecipientMap } from "@/features/sourcing";
import { readCodeDefaults } from "./cartEntryRequests";
import { emptyCartLine, withDefaultDescription, type CartLineValues } from "./cartLineRules";
import type { SourceLine } from "./sourceDocument";

export type CartLineMode = "free" | "enquiry" | "order";

/**
 * The line being put into the cart and its ticked recipients. Outside order mode a picked
 * code is looked up for its HSN and default description; only the latest lookup counts.
 */
export function useCartLine(mode: CartLineMode) {
  const [values, setValues] = useState<CartLineValues>(emptyCartLine);
  const [recipients, setRecipients] = useState<RecipientMap>({});
  const editor = useRef<SimpleLexicalEditorHandle>(null);
  const latestLookup = useRef(0);
  const codeId = values.productCodeId;
  const looksUpCodes = mode !== "order";

  useEffect(() => {
    const lookup = ++latestLookup.current;
    if (!looksUpCodes || !codeId) return;
    void readCodeDefaults(codeId).then((defaults) => {
      if (lookup !== latestLookup.current || !defaults) return;
      setValues((current) => ({ ...current, hsnCode: defaults.hsnCode }));
      if (defaults.defaultDescription && editor.current) {
        const written = lexicalStateToHtml(editor.current.getEditorState());
        editor.current.setEditorState(withDefaultDescription(defaults.defaultDescription, written));
      }
    });
  }, [codeId, looksUpCodes]);

  const change = useCallback(
    <K extends keyof CartLineValues>(key: K, value: CartLineValues[K]) => setValues((current) => ({ ...current, [key]: value })),
    [],
  );

  /** Another head leaves no code of the old one behind. */
  const changeHead = useCallback(
    (headId: string) =>
      setValues((current) =>
        current.productHeadId === headId
          ? current
          : { ...current, productHeadId: headId, productCodeId: "", hsnCode: looksUpCodes ? null : current.hsnCode },
      ),
    [looksUpCodes],
  );

  const changeCode = useCallback(
    (id: string) => setValues((current) => ({ ...current, productCodeId: id, hsnCode: id || !looksUpCodes ? current.hsnCode : null })),
    [looksUpCodes],
  );

  /** Takes a line of the walked document; the ticks of the previous line go. */
  const enterLine = useCallback(
    (line: SourceLine, headId: string) => {
      editor.current?.setEditorState(line.description);
      setValues((current) => ({
        productHeadId: headId,
        productCodeId: line.idOfProductCode,
        quantity: line.quantity ?? 1,
        makes: line.make,
        // A walked enquiry line takes its code's HSN, which a code already shown keeps.
        hsnCode: mode === "order" ? line.hsnCode : current.productCodeId === line.idOfProductCode ? current.hsnCode : null,
      }));
      setRecipients({});
    },
    [mode],
  );

  const reset = useCallback(() => {
    editor.current?.setEditorState("");
    setValues(emptyCartLine());
    setRecipients({});
  }, []);

  /** The description as HTML ("" for an empty editor). */
  const descriptionHtml = useCallback(() => lexicalStateToHtml(editor.current?.getEditorState() ?? ""), []);

  return { mode, values, change, changeHead, changeCode, recipients, setRecipients, editor, enterLine, reset, descriptionHtml };
}

export type CartLine = ReturnType<typeof useCartLine>;
