import { useCallback, type SyntheticEvent } from "react";
import { Modal } from "@heroui/react";
import { mergeClassNames } from "../theme/mergeClassNames";
import { ModalNavigator } from "./ModalNavigator";
import type { ModalEntry, ModalSize } from "./modalTypes";
import type { PageModalMatch } from "./pageModalRegistry";

type StackedModalProps = {
  entry: ModalEntry;
  /** Only the topmost open modal reacts to backdrop clicks (and, through the stack, to Escape). */
  isTop: boolean;
  close: (id: string, value?: unknown) => void;
  /** Told when the user enters data into the modal. */
  onEdited: (id: string) => void;
  openPageModal: (match: PageModalMatch) => void;
  lowDeviceMode: boolean;
  reserveTitleBarSpace: boolean;
};

const heroSize: Record<ModalSize, "sm" | "md" | "lg" | "cover" | "full"> = {
  sm: "sm",
  md: "md",
  lg: "lg",
  xl: "lg",
  "2xl": "lg",
  cover: "cover",
  full: "full",
};

const wideDialog: Partial<Record<ModalSize, string>> = {
  xl: "w-full max-w-[100vw] lg:max-w-[80vw] xl:max-w-[60vw]",
  "2xl": "w-full max-w-[100vw] xl:max-w-[80vw]",
};

/**
 * Whether an input event is data the user entered: typing, or choosing a box or an option.
 * Text typed to search a list (a combobox or a picker's search box) is not, and neither is a
 * file chosen, which the dialogs that take files mostly upload at once.
 */
function isEnteredData(target: EventTarget): boolean {
  if (target instanceof HTMLElement && target.isContentEditable) return true;
  if (!(target instanceof HTMLInputElement || target instanceof HTMLTextAreaElement || target instanceof HTMLSelectElement)) return false;
  return !(target.type === "search" || target.type === "file" || target.getAttribute("role") === "combobox" || target.hasAttribute("aria-controls"));
}

/** One entry of the modal stack, drawn as a HeroUI modal. */
export function StackedModal({ entry, isTop, close, onEdited, openPageModal, lowDeviceMode, reserveTitleBarSpace }: StackedModalProps) {
  const { id, options } = entry;
  const size = options.size ?? "md";
  const resolve = useCallback((value?: unknown) => close(id, value), [close, id]);
  const closeSelf = useCallback(() => close(id, undefined), [close, id]);
  const noteEntry = useCallback(
    (event: SyntheticEvent) => {
      if (isEnteredData(event.target)) onEdited(id);
    },
    [onEdited, id],
  );
  return (
    <Modal.Backdrop
      isOpen={entry.isOpen}
      onOpenChange={(open) => {
        if (!open) closeSelf();
      }}
      isDismissable={isTop && options.closeOnBackdropClick !== false}
      // Escape is handled by the stack itself (useEscapeClosesTopModal), whatever holds the focus.
      isKeyboardDismissDisabled
      variant={options.variant ?? "blur"}
      className={mergeClassNames("modal-stack", lowDeviceMode && "no-motion")}
      data-modal-id={id}
    >
      <Modal.Container size={heroSize[size]} className={mergeClassNames(size === "full" && reserveTitleBarSpace && "mt-8")}>
        <Modal.Dialog
          aria-label={options.label ?? (options.isPageModal ? "Page" : "Dialog")}
          className={mergeClassNames(
            "modal-stack__dialog overflow-y-auto",
            options.autoScrollbar ? "modal-scrollbar" : "hidden-scrollbar",
            wideDialog[size],
          )}
        >
          <div className="contents" onInput={noteEntry} onChange={noteEntry}>
            <ModalNavigator closeSelf={closeSelf} openPageModal={openPageModal}>
              {entry.renderFn(resolve as never)}
            </ModalNavigator>
          </div>
        </Modal.Dialog>
      </Modal.Container>
    </Modal.Backdrop>
  );
}
