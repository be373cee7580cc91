import { useEffect, useMemo } from "react";
import { useModal, type ModalResolve } from "../modals";
import { FORCE_UPDATE_EVENT } from "../service/forceUpdate";
import { deferredComponent } from "../boot/deferredComponent";
import { createUpdateChecker, defaultUpdateCheckerDeps, type UpdateCheckerDeps } from "./updateChecker";
import { installsByItself, isUpdateDialogVisible, updateCheckerStore } from "./updateCheckerStore";

// Drawn only when an update is due: never on the start path.
const UpdateAvailableDialog = deferredComponent(() =>
  import("./UpdateAvailableDialog").then((module) => ({ default: module.UpdateAvailableDialog })),
);

export const UPDATE_CHECK_INTERVAL_MS = 30 * 60 * 1000;

/**
 * Keeps the desktop program current: checks at mount, every 30 minutes and on
 * the force-update page event; installs by itself or asks through the update
 * dialog. Does nothing outside the desktop shell.
 */
export function UpdateChecker({ deps }: { deps?: Partial<UpdateCheckerDeps> }) {
  const { showModal } = useModal();
  // The dependencies are fixed for the mount.
  // eslint-disable-next-line react-hooks/exhaustive-deps
  const checker = useMemo(() => createUpdateChecker(deps), []);
  const desktop = deps?.desktop ?? defaultUpdateCheckerDeps.desktop;

  useEffect(() => {
    if (!desktop) return;
    void checker.check();
    const timer = setInterval(() => void checker.check(), UPDATE_CHECK_INTERVAL_MS);
    const onForceUpdate = () => void checker.check();
    window.addEventListener(FORCE_UPDATE_EVENT, onForceUpdate);
    return () => {
      clearInterval(timer);
      window.removeEventListener(FORCE_UPDATE_EVENT, onForceUpdate);
    };
  }, [checker, desktop]);

  useEffect(() => {
    if (!desktop) return;
    let close: ModalResolve | null = null;
    // The dialog now open; the modal stack may close it from outside (every navigation
    // closes the open modals, the session gate's first one included), and while the
    // dialog is due it is shown again.
    let shownDialog: symbol | null = null;
    let mounted = true;
    const sync = () => {
      const state = updateCheckerStore.getState();
      const visible = isUpdateDialogVisible(state);
      if (visible && !shownDialog) {
        const dialog = Symbol("update dialog");
        shownDialog = dialog;
        void showModal(
          (resolve) => {
            close = resolve;
            return (
              <UpdateAvailableDialog
                onAction={() => {
                  const info = updateCheckerStore.getState().info;
                  // A retry of a self-installing source runs without the dialog.
                  if (info && installsByItself(info.source)) updateCheckerStore.setState({ phase: "idle" });
                  void checker.install();
                }}
              />
            );
          },
          { size: "md", closeOnBackdropClick: false, closeOnEsc: false, variant: "blur" },
        ).then(() => {
          if (shownDialog !== dialog) return;
          shownDialog = null;
          close = null;
          if (mounted) sync();
        });
      } else if (!visible && shownDialog) {
        shownDialog = null;
        close?.();
        close = null;
      }
    };
    sync();
    const unsubscribe = updateCheckerStore.subscribe(sync);
    return () => {
      mounted = false;
      unsubscribe();
    };
  }, [checker, desktop, showModal]);

  return null;
}
