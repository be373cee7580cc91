import { listenHostEvent, windowOperation } from "../desktop/bridge";
import { hasBridgeInternals } from "../desktop/isDesktopShell";

/** Window events the host sends to the page. */
export const WINDOW_EVENTS = {
  resized: "vornhal://resize",
  focus: "vornhal://focus",
  blur: "vornhal://blur",
  closeRequested: "vornhal://close-requested",
} as const;

export type WindowHandle = {
  minimize: () => Promise<unknown>;
  toggleMaximize: () => Promise<unknown>;
  isMaximized: () => Promise<boolean>;
  startDragging: () => Promise<unknown>;
  /** Asks to close, as the system's close button does (the page hears "close requested"). */
  close: () => Promise<unknown>;
  /** Closes without asking. */
  destroy: () => Promise<unknown>;
  listen: (event: string, handler: () => void) => Promise<() => void>;
};

function createWindowHandle(): WindowHandle {
  return {
    minimize: () => windowOperation("minimize"),
    toggleMaximize: () => windowOperation("toggle_maximize"),
    isMaximized: () => windowOperation<boolean>("is_maximized"),
    startDragging: () => windowOperation("start_dragging"),
    close: () => windowOperation("close"),
    destroy: () => windowOperation("destroy"),
    listen: (event, handler) => listenHostEvent(event, () => handler()),
  };
}

/** Taken once when the module loads, and only when the IPC internals are present. */
export const windowHandle: WindowHandle | null = hasBridgeInternals() ? createWindowHandle() : null;
