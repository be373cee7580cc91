import { Zap } from "lucide-react";

export type AutomatedSendNoticeProps = { title: string; message: string };

/** Shown in place of a manual send list when the firm sends those mails by itself. */
export function AutomatedSendNotice({ title, message }: AutomatedSendNoticeProps) {
  return (
    <div className="flex justify-center py-10">
      <section aria-label={title} className="flex max-w-lg flex-col items-center gap-3 rounded-2xl border border-border bg-surface p-8 text-center">
        <span className="rounded-full bg-accent/15 p-3 text-accent">
          <Zap className="size-6" aria-hidden />
        </span>
        <h2 className="text-lg font-semibold">{title}</h2>
        <p className="text-sm text-muted">{message}</p>
        <p className="text-xs text-muted">A firm owner enabled this under Settings → Firm Customisation → Miscellaneous → Email Automation.</p>
      </section>
    </div>
  );
}
