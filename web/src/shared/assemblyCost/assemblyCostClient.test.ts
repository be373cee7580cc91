import { apiClient } from "@/core/service/apiClient";
import { scriptedAdapter, type ScriptedReply } from "@/core/service/testAdapter";
import { computeAssemblyCost, deleteAssemblyCost, listAssemblyCosts } from "./assemblyCostClient";

let answer: ScriptedReply;
const scripted = scriptedAdapter(() => answer);
beforeAll(() => {
  apiClient.defaults.adapter = scripted.adapter;
});

describe("assembly-cost client", () => {
  it("lists a page with its paging flag", async () => {
    answer = { status: 200, data: { success: true, data: [{ _id: "a" }], hasMore: true } };
    await expect(listAssemblyCosts(20, 20, "pump")).resolves.toEqual({ data: [{ _id: "a" }], hasMore: true });
    const request = scripted.requests.at(-1)!;
    expect(request.url).toBe("/api/v1/inventory/assembly-cost/list");
    expect(JSON.parse(request.data as string)).toEqual({ skip: 20, limit: 20, search: "pump" });
  });

  it.each([
    ["the service's message", { success: false, message: "No such head" }, "No such head"],
    ["the fallback without a message", { success: false }, "Failed to load"],
    ["the fallback when success is missing", { data: [] }, "Failed to load"],
  ])("a refusal throws %s", async (_name, body, text) => {
    answer = { status: 200, data: body };
    await expect(listAssemblyCosts(0, 20, "")).rejects.toThrow(text);
  });

  it("uses each call's own fallback, and the message of an error status", async () => {
    answer = { status: 500, data: {} };
    await expect(deleteAssemblyCost("x")).rejects.toThrow("Failed to delete");
    answer = { status: 409, data: { success: false, message: "In use" } };
    await expect(computeAssemblyCost({})).rejects.toThrow("In use");
  });
});
