import { useCallback } from "react";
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

/** One entry of the modal stack, drawn as a HeroUI modal. */
export function StackedModal({ entry, isTop, close, openPageModal, lowDeviceMode, reserveTitleBarSpace }: StackedModalProps) {
  const { id, options } = entry;
  const size = options.size ?? "md";
  const resolve = useCallback((value?: unknown) => close(id, value), [close, id]);
  const closeSelf = useCallback(() => close(id, undefined), [close, id]);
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
      <Modal.Container
        size={heroSize[size]}
        className={mergeClassNames(size === "full" && reserveTitleBarSpace && "mt-8")}
      >
        <Modal.Dialog
          aria-label={options.isPageModal ? "Page" : "Dialog"}
          className={mergeClassNames(
            "modal-stack__dialog overflow-y-auto",
            options.autoScrollbar ? "modal-scrollbar" : "hidden-scrollbar",
            wideDialog[size],
          )}
        >
          <ModalNavigator closeSelf={closeSelf} openPageModal={openPageModal}>
            {entry.renderFn(resolve as never)}
          </ModalNavigator>
        </Modal.Dialog>
      </Modal.Container>
    </Modal.Backdrop>
  );
}
