import { useState } from "react";
import type { ModalResolve } from "@/core/modals";
import { PageTabs } from "@/shared/kit";
import type { NumberEditorKind } from "./editorKinds";
import { FormatTab } from "./FormatTab";
import { ResetNumberingTab } from "./ResetNumberingTab";
import { useNumberEditor } from "./useNumberEditor";

const tabs = [
  { key: "format", label: "Format" },
  { key: "reset", label: "Reset Numbering" },
];

export type NumberFormatEditorProps = { kind: NumberEditorKind; res: ModalResolve<void> };

/** A modal body that edits one kind of document number; it resolves with nothing when it closes itself. */
export function NumberFormatEditor({ kind, res }: NumberFormatEditorProps) {
  const editor = useNumberEditor(kind, res);
  const [tab, setTab] = useState("format");
  const { texts } = kind;

  return (
    <div className="flex flex-col gap-4 p-6">
      <header className="flex flex-col gap-1">
        <h2 className="text-xl font-semibold">{texts.title}</h2>
        {texts.subtitle ? <p className="text-sm text-muted">{texts.subtitle}</p> : null}
      </header>
      {editor.loading ? (
        <p className="text-sm text-muted">Loading…</p>
      ) : (
        <>
          <PageTabs tabs={tabs} active={tab} onChange={setTab} />
          {tab === "format" ? (
            <FormatTab
              kind={kind}
              state={editor.state}
              counter={editor.counter}
              error={editor.error}
              saving={editor.saving}
              onChange={editor.setState}
              onSave={() => void editor.save()}
              onCancel={() => res()}
            />
          ) : (
            <ResetNumberingTab kind={kind} state={editor.state} counter={editor.counter} resetting={editor.resetting} onReset={editor.resetCounter} />
          )}
        </>
      )}
    </div>
  );
}
