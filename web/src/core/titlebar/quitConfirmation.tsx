import { Button } from "@heroui/react";
import { isModalProviderMounted, showModalImperative, type ModalResolve } from "../modals";
import type { WindowHandle } from "./windowHandle";

export const QUIT_TITLE = "Quit Vornhal?";
export const QUIT_TEXT =
  "You're about to close Vornhal. Anything you haven't saved in an open form won't be kept. Everything already saved is safe and will be waiting for you when you're back.";

function QuitDialog({ res }: { res: ModalResolve<boolean> }) {
  return (
    <div className="flex flex-col gap-4 p-6" data-quit-dialog>
      <h2 className="text-xl font-semibold">{QUIT_TITLE}</h2>
      <p className="text-sm text-muted">{QUIT_TEXT}</p>
      <div className="flex justify-end gap-3">
        <Button variant="secondary" onPress={() => res(false)}>
          Continue working
        </Button>
        <Button variant="danger" autoFocus onPress={() => res(true)}>
          Close app
        </Button>
      </div>
    </div>
  );
}

/**
 * Answers the window's close requests: while the modal stack is mounted and no
 * close was confirmed, asks "Quit Vornhal?" (one dialog at a time); otherwise
 * the window closes.
 */
export function createQuitConfirmation(handle: Pick<WindowHandle, "destroy">) {
  let confirmed = false;
  let asking = false;
  const proceed = () => handle.destroy().catch((error: unknown) => console.error("[DesktopTitleBar] close failed:", error));

  return async function onCloseRequested(): Promise<void> {
    if (confirmed || !isModalProviderMounted()) {
      await proceed();
      return;
    }
    if (asking) return;
    asking = true;
    try {
      const answer = await showModalImperative<boolean>((res) => <QuitDialog res={res} />, { size: "lg", closeOnBackdropClick: true });
      if (answer === true) {
        confirmed = true;
        await proceed();
      }
    } finally {
      asking = false;
    }
  };
}
