import { currentUserStore, getCurrentUser, setCurrentUser } from "./currentUserStore";

afterEach(() => currentUserStore.getState().clearUser());

describe("current user store", () => {
  it("gives an administrator a fresh full administrator tree on every set", () => {
    setCurrentUser({ _id: "u1", username: "boss", permissions: { admin: { isAdmin: true } } });
    const first = getCurrentUser()!;
    expect(first.permissions?.inventory?.crudGodown).toBe(true);
    expect(first.permissions?.inventory?.crudGodownScope).toEqual(["all"]);
    first.permissions!.inventory!.crudGodownScope!.push("changed");

    setCurrentUser({ _id: "u1", username: "boss", permissions: { admin: { isAdmin: true } } });
    expect(getCurrentUser()!.permissions?.inventory?.crudGodownScope).toEqual(["all"]);
  });

  it.each([
    ["a staff tree", { enquiry: { view: true } }],
    ["no tree", undefined],
  ])("keeps %s as sent", (_name, permissions) => {
    const user = { _id: "u2", username: "sales", permissions };
    setCurrentUser(user);
    expect(getCurrentUser()).toBe(user);
  });
});
