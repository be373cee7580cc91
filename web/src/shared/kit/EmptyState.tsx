import type { ReactNode } from "react";
import { Button } from "./Button";

export type EmptyStateProps = {
  icon?: ReactNode;
  title: ReactNode;
  description?: ReactNode;
  actionLabel?: string;
  onAction?: () => void;
};

/** A centred note for an empty list; the action shows only with both a label and a handler. */
export function EmptyState({ icon, title, description, actionLabel, onAction }: EmptyStateProps) {
  return (
    <div className="flex flex-col items-center justify-center gap-2 py-12 text-center">
      {icon ? <div className="mb-1 text-muted">{icon}</div> : null}
      <h3 className="text-base font-semibold">{title}</h3>
      {description ? <p className="max-w-md text-sm text-muted">{description}</p> : null}
      {actionLabel && onAction ? (
        <Button className="mt-3" onPress={onAction}>
          {actionLabel}
        </Button>
      ) : null}
    </div>
  );
}
