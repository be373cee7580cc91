import type { ModalOptions, ModalRender, ModalStackApi } from "./modalTypes";

let boundStack: ModalStackApi | null = null;

/** Called by the mounted provider; returns the unbinding function. */
export function bindModalStack(stack: ModalStackApi): () => void {
  boundStack = stack;
  return () => {
    if (boundStack === stack) boundStack = null;
  };
}

export function isModalProviderMounted(): boolean {
  return boundStack !== null;
}

export function getBoundModalStack(): ModalStackApi | null {
  return boundStack;
}

/** `showModal` for code outside components; resolves with nothing when no provider is mounted. */
export function showModalImperative<T = unknown>(render: ModalRender<T>, options: ModalOptions = {}): Promise<T | undefined> {
  if (!boundStack) {
    console.error("[showModalImperative] GlobalModalProvider is not mounted.");
    return Promise.resolve(undefined);
  }
  return boundStack.showModal(render, options);
}

/** Closes every open modal, settling each with nothing. */
export function closeAllModals(): void {
  boundStack?.closeAll();
}

/**
 * Navigates the router from code outside components, closing every open modal first.
 * Returns false when no provider is mounted (nothing happened).
 */
export function closeAllModalsAndNavigate(path: string): boolean {
  if (!boundStack) return false;
  boundStack.closeAllAndNavigate(path);
  return true;
}
