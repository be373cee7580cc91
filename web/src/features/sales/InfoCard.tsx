import type { ReactNode } from "react";
import { MISSING } from "@/shared/format";

/** One label and value of a card; a missing value shows "—". */
export type InfoRow = { label: string; value: ReactNode };

const shown = (value: ReactNode) => (value === null || value === undefined || value === "" ? MISSING : value);

/** A titled card of label and value rows. */
export function InfoCard({ title, rows, children }: { title: string; rows?: InfoRow[]; children?: ReactNode }) {
  return (
    <section aria-label={title} className="flex flex-col gap-3 rounded-2xl border border-border bg-surface p-4">
      <h2 className="text-sm font-semibold">{title}</h2>
      {rows ? (
        <dl className="grid grid-cols-[max-content_1fr] gap-x-4 gap-y-2 text-sm">
          {rows.map((row) => (
            <div key={row.label} className="contents">
              <dt className="text-muted">{row.label}</dt>
              <dd className="min-w-0 break-words">{shown(row.value)}</dd>
            </div>
          ))}
        </dl>
      ) : null}
      {children}
    </section>
  );
}

export type TagTone = "default" | "warning" | "success" | "danger" | "accent";

/** A small rounded tag. */
export function Tag({ tone = "default", children }: { tone?: TagTone; children: ReactNode }) {
  const tones: Record<TagTone, string> = {
    default: "bg-default text-foreground",
    warning: "bg-warning/20 text-warning",
    success: "bg-success/20 text-success",
    danger: "bg-danger/20 text-danger",
    accent: "bg-accent/20 text-accent",
  };
  return <span className={`inline-flex items-center rounded-full px-2 py-0.5 text-xs font-medium ${tones[tone]}`}>{children}</span>;
}
