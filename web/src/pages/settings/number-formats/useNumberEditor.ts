import { useEffect, useState } from "react";
import type { ModalResolve } from "@/core/modals";
import { showToast } from "@/shared/kit";
import type { EditorState, NumberEditorKind } from "./editorKinds";

/**
 * The state of one number editor: its configuration loaded on opening (the defaults kept
 * when that fails), the format being edited, the counter, and the save and reset requests.
 */
export function useNumberEditor(kind: NumberEditorKind, res: ModalResolve<void>) {
  const [loading, setLoading] = useState(true);
  const [state, setState] = useState<EditorState>(kind.defaults);
  const [counter, setCounter] = useState(0);
  const [error, setError] = useState<string | null>(null);
  const [saving, setSaving] = useState(false);
  const [resetting, setResetting] = useState(false);

  useEffect(() => {
    let live = true;
    void kind.load().then((result) => {
      if (!live) return;
      if (result.ok) {
        setState({ format: result.config.format, mode: result.config.mode });
        setCounter(result.config.counter);
      } else {
        setError(result.message);
      }
      setLoading(false);
    });
    return () => {
      live = false;
    };
  }, [kind]);

  const save = async () => {
    setSaving(true);
    setError(null);
    const result = await kind.save(state);
    setSaving(false);
    if (result.ok) {
      showToast(kind.texts.saved, { variant: "success" });
      res();
      return;
    }
    setError(result.message);
    if (kind.texts.toastOnSaveFailure) showToast(result.message, { variant: "danger" });
  };

  /** Sends a confirmed reset; the shown counter changes only when the service took it. */
  const resetCounter = async (value: number) => {
    setResetting(true);
    const result = await kind.reset(value);
    setResetting(false);
    if (result.ok) {
      setCounter(value);
      showToast(`Counter set to ${value}`, { variant: "success" });
    } else {
      showToast(result.message, { variant: "danger" });
    }
  };

  return { loading, state, setState, counter, error, saving, resetting, save, resetCounter };
}
