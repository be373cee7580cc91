import { computeServiceAddresses } from "./apiBase";

describe("service addresses", () => {
  it.each([
    [
      { desktop: true, serviceUrl: "https://suite.example.com/app", pageOrigin: "vornhal://localhost" },
      "https://suite.example.com/",
      "wss://suite.example.com/ws",
    ],
    [{ desktop: true, serviceUrl: "http://127.0.0.1:8787", pageOrigin: "vornhal://localhost" }, "http://127.0.0.1:8787/", "ws://127.0.0.1:8787/ws"],
    [
      { desktop: false, serviceUrl: "https://ignored.example", pageOrigin: "https://firm.example.org" },
      "https://firm.example.org/",
      "wss://firm.example.org/ws",
    ],
    [
      { desktop: false, serviceUrl: "https://ignored.example", pageOrigin: "http://127.0.0.1:8787" },
      "http://127.0.0.1:8787/",
      "ws://127.0.0.1:8787/ws",
    ],
  ])("%o gives %s and %s", (inputs, api, ws) => {
    expect(computeServiceAddresses(inputs)).toEqual({ api, ws });
  });

  it("falls back to a plain-HTTP placeholder host without a window", () => {
    const { api, ws } = computeServiceAddresses({ desktop: false, serviceUrl: "", pageOrigin: null });
    expect(api).toMatch(/^http:\/\/[^/]+\/$/);
    expect(ws).toMatch(/^ws:\/\/[^/]+\/ws$/);
  });
});
