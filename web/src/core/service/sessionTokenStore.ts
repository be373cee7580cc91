import { create } from "zustand";

/**
 * The session token, held in memory only: it is never written to any storage,
 * so a reload starts a fresh session through the socket.
 */
type SessionTokenState = {
  token: string | undefined;
  setToken: (token: string | undefined) => void;
  clearToken: () => void;
};

export const sessionTokenStore = create<SessionTokenState>()((set) => ({
  token: undefined,
  setToken: (token) => set({ token: token || undefined }),
  clearToken: () => set({ token: undefined }),
}));

export function getSessionToken(): string | undefined {
  return sessionTokenStore.getState().token;
}
