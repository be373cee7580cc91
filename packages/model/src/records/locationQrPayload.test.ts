import { buildLocationQrPayload } from "./locationQrPayload";

const MARKER = "https://app.vornhal.example";

describe("buildLocationQrPayload", () => {
  it.each([
    ["godown", "gd"],
    ["room", "ro"],
    ["rack", "ra"],
    ["shelf", "shelf"],
  ])("writes %s as %s with the configured marker, byte for byte", (locationType, short) => {
    const text = buildLocationQrPayload(
      { url: "https://stale.example", type: "inventory", data: { firmId: "f1", locationType, locationId: "64b7f0c2a1d3e4f5a6b7c8d9" } },
      MARKER,
    );
    expect(text).toBe(`{"url":"https://app.vornhal.example","t":"inv","d":{"f":"f1","t":"${short}","i":"64b7f0c2a1d3e4f5a6b7c8d9"}}`);
  });
});
