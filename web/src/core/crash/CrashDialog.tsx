import { Button, Modal } from "@heroui/react";
import { OctagonAlert } from "lucide-react";
import { CRASH_TEXT, CRASH_TITLE } from "./crashTexts";
import { restartClient } from "./restartClient";

function messageOf(error: unknown): string | undefined {
  if (error === null || typeof error !== "object") return undefined;
  const message = (error as { message?: unknown }).message;
  return typeof message === "string" && message !== "" ? message : undefined;
}

/** The blocking crash screen: it cannot be dismissed, only restarted. */
export function CrashDialog({ error }: { error: unknown }) {
  const message = messageOf(error);
  return (
    <Modal.Backdrop isOpen isDismissable={false} isKeyboardDismissDisabled variant="blur">
      <Modal.Container size="sm">
        <Modal.Dialog aria-label={CRASH_TITLE} role="alertdialog">
          <div className="flex flex-col items-center gap-3 p-2 text-center">
            <div className="flex h-12 w-12 items-center justify-center rounded-xl bg-danger/15 text-danger">
              <OctagonAlert size={24} aria-hidden />
            </div>
            <h2 className="text-lg font-semibold">{CRASH_TITLE}</h2>
            <p className="text-sm text-muted">{CRASH_TEXT}</p>
            {message ? (
              <pre
                data-testid="crash-message"
                className="max-h-24 w-full overflow-auto whitespace-pre-wrap break-words rounded-md bg-default p-2 text-left font-mono text-xs"
              >
                {message}
              </pre>
            ) : null}
            <Button variant="primary" className="w-full" onPress={() => void restartClient()}>
              Restart Now
            </Button>
          </div>
        </Modal.Dialog>
      </Modal.Container>
    </Modal.Backdrop>
  );
}
