import type { ModalResolve } from "@/core/modals";
import { Button } from "@/shared/kit";

export type FixTheseChoice = "ok" | "saveDraft";

type FixTheseModalProps = {
  title: string;
  messages: readonly string[];
  /** Offered on the draft page only. */
  offerDraftSave: boolean;
  resolve: ModalResolve<FixTheseChoice>;
};

/** What blocks a save, listed; the draft page may save the draft as it stands instead. */
export function FixTheseModal({ title, messages, offerDraftSave, resolve }: FixTheseModalProps) {
  return (
    <div className="flex flex-col gap-4 p-6">
      <h2 className="text-lg font-semibold">{title}</h2>
      <ul className="list-disc pl-5 text-sm">
        {messages.map((message) => (
          <li key={message}>{message}</li>
        ))}
      </ul>
      <div className="flex justify-end gap-2">
        {offerDraftSave ? (
          <Button variant="outline" onPress={() => resolve("saveDraft")}>
            Save Draft
          </Button>
        ) : null}
        <Button onPress={() => resolve("ok")}>OK</Button>
      </div>
    </div>
  );
}
