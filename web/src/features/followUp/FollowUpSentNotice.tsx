import { Button } from "@/shared/kit";

/** A page's words for the notice: its title and the sentence for one or for `count` mails. */
export type SentNoticeTexts = { title: string; sentText: (count: number) => string };

type FollowUpSentNoticeProps = { count: number; texts: SentNoticeTexts; onDismiss: () => void; onRefresh: () => void };

/** The small notice that follow-ups went out while the page was open. */
export function FollowUpSentNotice({ count, texts, onDismiss, onRefresh }: FollowUpSentNoticeProps) {
  if (count === 0) return null;
  return (
    <div className="fixed inset-0 z-50 flex items-center justify-center bg-black/30">
      <div role="dialog" aria-modal="true" aria-labelledby="follow-ups-sent-title" className="flex w-[22rem] flex-col gap-3 rounded-2xl bg-background p-5 shadow-xl">
        <h2 id="follow-ups-sent-title" className="text-lg font-semibold">
          {texts.title}
        </h2>
        <p className="text-sm">{texts.sentText(count)}</p>
        <p className="text-sm text-muted">Refresh to see the updated dates and counts.</p>
        <div className="flex justify-end gap-2">
          <Button variant="secondary" onPress={onDismiss}>
            Dismiss
          </Button>
          <Button onPress={onRefresh}>Refresh</Button>
        </div>
      </div>
    </div>
  );
}
