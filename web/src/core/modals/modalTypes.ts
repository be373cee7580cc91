import type { ReactNode } from "react";

export type ModalSize = "sm" | "md" | "lg" | "xl" | "2xl" | "cover" | "full";

export type ModalOptions = {
  size?: ModalSize;
  /** Default true. */
  closeOnBackdropClick?: boolean;
  /** Default true. */
  closeOnEsc?: boolean;
  /** Backdrop look; default "blur". */
  variant?: "blur" | "opaque" | "transparent";
  /** Show the body's scroll bar; by default it scrolls with a hidden one. */
  autoScrollbar?: boolean;
  /** The dialog's accessible name; "Dialog" (or "Page") when omitted. */
  label?: string;
  /** Set for routed pages opened as modals. */
  isPageModal?: boolean;
};

/** Settles the modal's promise with a value (or nothing) and closes it. */
export type ModalResolve<T = unknown> = (value?: T) => void;

export type ModalRender<T = unknown> = (resolve: ModalResolve<T>) => ReactNode;

export type ModalEntry = {
  id: string;
  renderFn: ModalRender<never>;
  options: ModalOptions;
  resolve: (value: unknown) => void;
  isOpen: boolean;
};

export type ModalStackApi = {
  showModal: <T = unknown>(render: ModalRender<T>, options?: ModalOptions) => Promise<T | undefined>;
  closeAll: () => void;
  closeAllAndNavigate: (path: string) => void;
};
