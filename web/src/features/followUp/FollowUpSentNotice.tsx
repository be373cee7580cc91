import { useSyncExternalStore } from "react";
import { Button } from "@/shared/kit";

/** A page's words for the notice: its title and the sentence for one or for `count` mails. */
export type SentNoticeTexts = { title: string; sentText: (count: number) => string };

/** How many mails one open notice covers; it grows while the notice is open. */
export type SentCount = { read: () => number; subscribe: (listener: () => void) => () => void };

type FollowUpSentNoticeProps = { sent: SentCount; texts: SentNoticeTexts; onDismiss: () => void; onRefresh: () => void };

/** The notice that follow-ups went out while the page was open, drawn in a modal of the stack. */
export function FollowUpSentNotice({ sent, texts, onDismiss, onRefresh }: FollowUpSentNoticeProps) {
  const count = useSyncExternalStore(sent.subscribe, sent.read);
  return (
    <div className="flex flex-col gap-3 p-5">
      <h2 className="text-lg font-semibold">{texts.title}</h2>
      <p className="text-sm">{texts.sentText(count)}</p>
      <p className="text-sm text-muted">Refresh to see the updated dates and counts.</p>
      <div className="flex justify-end gap-2">
        <Button variant="secondary" onPress={onDismiss}>
          Dismiss
        </Button>
        <Button onPress={onRefresh}>Refresh</Button>
      </div>
    </div>
  );
}
