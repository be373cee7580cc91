/**
 * The few calls the notifications make into the desktop host, over the
 * client's bridge module.
 */
import { invokeHost, listenHostEvent, windowOperation } from "../../desktop/bridge";

type BridgeGlobals = { __VORNHAL__?: { isDesktop?: boolean } };

/** The framework's own is-desktop flag on its global API object. */
export function frameworkSaysDesktop(): boolean {
  return typeof window !== "undefined" && (window as unknown as BridgeGlobals).__VORNHAL__?.isDesktop === true;
}

export const invokeBridge = invokeHost;

/** Listens for a host event's payload; resolves with the function that stops listening. */
export function listenToHostEvent(event: string, handler: (payload: unknown) => void): Promise<() => void> {
  return listenHostEvent(event, (received) => handler(received.payload));
}

/** A window operation on the main window. */
export const windowCall = windowOperation;
