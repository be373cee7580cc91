import type { ModalOptions, ModalRender } from "@/core/modals";

type OpenModal = <T>(render: ModalRender<T>, options?: ModalOptions) => Promise<T | undefined>;

const BRIDGE_WAIT_MS = 2_000;

let bridged: OpenModal | null = null;
const waiting: Array<(open: OpenModal | null) => void> = [];

/** Called by the mounted bridge; returns the function that clears it again. */
export function bindModalBridge(open: OpenModal): () => void {
  bridged = open;
  while (waiting.length > 0) waiting.shift()!(open);
  return () => {
    if (bridged === open) bridged = null;
  };
}

/** The bridged open function, waiting up to two seconds for a bridge to mount. */
export function waitForModalBridge(timeoutMs = BRIDGE_WAIT_MS): Promise<OpenModal | null> {
  if (bridged) return Promise.resolve(bridged);
  return new Promise((resolve) => {
    let served = false;
    const serve = (open: OpenModal | null) => {
      if (served) return;
      served = true;
      resolve(open);
    };
    waiting.push(serve);
    setTimeout(() => {
      const index = waiting.indexOf(serve);
      if (index >= 0) waiting.splice(index, 1);
      serve(null);
    }, timeoutMs);
  });
}

/** Opens any modal through the bridge and returns its result; nothing when no bridge is mounted. */
export async function showAnyModal<T>(render: ModalRender<T>, options?: ModalOptions): Promise<T | undefined> {
  const open = await waitForModalBridge();
  if (!open) {
    console.error("[showAnyModal] No <WhereUsedModalBridge /> mounted — cannot open modal.");
    return undefined;
  }
  return open(render, options);
}
