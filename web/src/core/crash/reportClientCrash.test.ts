// @vitest-environment jsdom
import { apiClient } from "../service/apiClient";
import { scriptedAdapter } from "../service/testAdapter";
import { reportClientCrash, resetCrashReportMemory } from "./reportClientCrash";

function recordReports(status = 200) {
  const scripted = scriptedAdapter(() => ({ status }));
  apiClient.defaults.adapter = scripted.adapter;
  return () => scripted.requests.map((request) => JSON.parse(request.data as string));
}

beforeEach(() => {
  resetCrashReportMemory();
  window.history.replaceState(null, "", "/");
});

describe("reportClientCrash", () => {
  it("sends the same crash once within 4 s and again after 5 s", async () => {
    const sent = recordReports();
    const error = new Error("boom");
    await reportClientCrash(error, "at Page", 10_000);
    await reportClientCrash(error, "at Page", 13_999);
    expect(sent()).toHaveLength(1);
    await reportClientCrash(error, "at Page", 15_000);
    expect(sent()).toHaveLength(2);
  });

  it("sends two different crashes within a second", async () => {
    const sent = recordReports();
    await reportClientCrash(new Error("first"), "", 1_000);
    await reportClientCrash(new Error("second"), "", 1_500);
    expect(sent().map((report) => report.message)).toEqual(["first", "second"]);
  });

  it("bounds every field, reports a missing message as Unknown error and leaves the query out of the route", async () => {
    const sent = recordReports();
    window.history.replaceState(null, "", "/supplier/redirect?token=secret#part");
    const error = { stack: "s".repeat(9_000) };
    await reportClientCrash(error, "c".repeat(9_000), 1);
    const [report] = sent();
    expect(report).toMatchObject({ message: "Unknown error", route: "/supplier/redirect#part", appType: "web", appVersion: "1.1.77" });
    expect(report.stack).toHaveLength(8_000);
    expect(report.componentStack).toHaveLength(8_000);
    expect(report.userAgent.length).toBeLessThanOrEqual(500);
    await reportClientCrash(new Error("m".repeat(3_000)), null, 1);
    expect(sent()[1].message).toHaveLength(2_000);
  });

  it("swallows a failed post", async () => {
    recordReports(500);
    await expect(reportClientCrash(new Error("boom"), "", 1)).resolves.toBeUndefined();
  });
});
