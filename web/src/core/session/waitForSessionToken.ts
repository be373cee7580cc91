import { getSessionToken, sessionTokenStore } from "../service/sessionTokenStore";

export const DEFAULT_TOKEN_WAIT_MS = 8_000;

/**
 * Resolves with the session token: at once when one is held, else with the first
 * one set later, else with undefined once the time-out passes.
 */
export function waitForSessionToken(timeoutMs: number = DEFAULT_TOKEN_WAIT_MS): Promise<string | undefined> {
  const held = getSessionToken();
  if (held) return Promise.resolve(held);
  return new Promise((resolve) => {
    const settle = (token: string | undefined) => {
      unsubscribe();
      clearTimeout(timer);
      resolve(token);
    };
    const timer = setTimeout(() => settle(undefined), timeoutMs);
    const unsubscribe = sessionTokenStore.subscribe((state) => {
      if (state.token) settle(state.token);
    });
  });
}
