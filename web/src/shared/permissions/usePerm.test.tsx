import { act, renderHook } from "@testing-library/react";
import { currentUserStore, setCurrentUser } from "@/core/session";
import { applyAdminExpansion, hasPermission, type PartialPermissionTree } from "@vornhal/model/permissions";
import type { CurrentUserSource, CurrentUserState } from "./currentUserSource";
import { usePerm } from "./usePerm";

function makeStore(initial: CurrentUserState) {
  let state = initial;
  const listeners = new Set<() => void>();
  const store: CurrentUserSource & { setUser(user: CurrentUserState["user"]): void } = {
    getState: () => state,
    subscribe(listener) {
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
    setUser(user) {
      state = { user: applyAdminExpansion(user) };
      listeners.forEach((listener) => listener());
    },
  };
  return store;
}

describe("usePerm", () => {
  it("yields nothing before sign-in, and every check reads as not granted", () => {
    const { result } = renderHook(() => usePerm(makeStore({ user: undefined })));
    expect(result.current).toBeUndefined();
    expect(hasPermission(result.current, "enquiry.view")).toBe(false);
  });

  it("re-renders with the new tree when the stored user changes", () => {
    const store = makeStore({ user: undefined });
    const { result } = renderHook(() => usePerm(store));
    const tree: PartialPermissionTree = { enquiry: { view: true } };
    act(() => store.setUser({ permissions: tree }));
    expect(result.current).toBe(tree);
    expect(hasPermission(result.current, "enquiry.view")).toBe(true);
    expect(hasPermission(result.current, "enquiry.add")).toBe(false);

    act(() => store.setUser({ permissions: { admin: { isAdmin: true } } }));
    expect(hasPermission(result.current, "inventory.crudGodown")).toBe(true);
    expect(result.current?.inventory?.crudGodownScope).toEqual(["all"]);

    act(() => store.setUser(null));
    expect(result.current).toBeUndefined();
  });

  it("reads a tree as the service delivers it, unchecked", () => {
    const delivered: Record<string, Record<string, boolean | number | string[]>> = { enquiry: { view: true } };
    const { result } = renderHook(() => usePerm(makeStore({ user: { permissions: delivered } })));
    expect(hasPermission(result.current, "enquiry.view")).toBe(true);
    expect(hasPermission(delivered, "enquiry.add")).toBe(false);
  });

  it("reads the session's current user when no store is passed", () => {
    const { result } = renderHook(() => usePerm());
    expect(result.current).toBeUndefined();
    act(() => setCurrentUser({ _id: "u1", username: "boss", permissions: { admin: { isAdmin: true } } }));
    expect(hasPermission(result.current, "inventory.crudGodown")).toBe(true);
    act(() => currentUserStore.getState().clearUser());
    expect(result.current).toBeUndefined();
  });
});
