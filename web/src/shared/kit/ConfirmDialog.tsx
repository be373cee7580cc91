import { TriangleAlert } from "lucide-react";
import type { ReactNode } from "react";
import type { ModalResolve } from "@/core/modals";
import { Button } from "./Button";

export type ConfirmDialogProps = {
  title: ReactNode;
  description?: ReactNode;
  confirmLabel?: string;
  cancelLabel?: string;
  danger?: boolean;
  /** Without a cancel button, closing the modal is the only way to decline. */
  showCancel?: boolean;
  res: ModalResolve<boolean>;
};

/** Body of a confirmation modal: resolves true on confirm, false on cancel. */
export function ConfirmDialog({
  title,
  description,
  confirmLabel = "Confirm",
  cancelLabel = "Cancel",
  danger = false,
  showCancel = true,
  res,
}: ConfirmDialogProps) {
  return (
    <div className="flex flex-col items-center gap-4 p-6 text-center">
      <h2 className="text-xl font-semibold">{title}</h2>
      {description ? (
        <p className="flex items-start justify-center gap-2 text-sm text-muted">
          {danger ? <TriangleAlert className="mt-0.5 size-4 shrink-0 text-danger" aria-hidden /> : null}
          <span>{description}</span>
        </p>
      ) : null}
      <div className="mt-2 flex gap-3">
        {showCancel ? (
          <Button variant="secondary" onPress={() => res(false)}>
            {cancelLabel}
          </Button>
        ) : null}
        <Button variant={danger ? "danger" : "primary"} onPress={() => res(true)}>
          {confirmLabel}
        </Button>
      </div>
    </div>
  );
}
