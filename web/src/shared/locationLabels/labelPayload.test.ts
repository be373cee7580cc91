import { currentUserStore, setCurrentUser } from "@/core/session";
import { configuredServiceUrl } from "@/core/service";
import { labelPayload } from "./labelPayload";

afterEach(() => currentUserStore.getState().clearUser());

describe("label payload", () => {
  it.each([
    ["godown", "gd"],
    ["room", "ro"],
    ["rack", "ra"],
  ] as const)("carries the signed-in firm and a %s as %s", (locationType, short) => {
    setCurrentUser({ _id: "u1", username: "admin", firmId: "65a1c0de00000000000000f1" });
    const payload = JSON.parse(labelPayload({ _id: "65a1c0de0000000000000042", name: "A", locationType }));
    expect(payload).toEqual({ url: configuredServiceUrl, t: "inv", d: { f: "65a1c0de00000000000000f1", t: short, i: "65a1c0de0000000000000042" } });
  });

  it("writes an empty firm when no one is signed in", () => {
    const payload = JSON.parse(labelPayload({ _id: "x", name: "A", locationType: "rack" }));
    expect(payload.d).toEqual({ f: "", t: "ra", i: "x" });
  });
});
