import { assemblyCostComputeRequest } from "@vornhal/model/requests";
import { apiClient } from "@/core/service/apiClient";
import { scriptedAdapter, type ScriptedReply } from "@/core/service/testAdapter";
import { computeAssemblyCost } from "./assemblyCostClient";

let answer: ScriptedReply;
const scripted = scriptedAdapter(() => answer);
beforeAll(() => {
  apiClient.defaults.adapter = scripted.adapter;
});

describe("assembly-cost client", () => {
  it.each([
    ["the service's message", { status: 200, data: { success: false, message: "No such code" } }, "No such code"],
    ["the fallback without a message", { status: 200, data: { success: false } }, "Failed to compute"],
    ["the fallback when success is missing", { status: 200, data: { data: [] } }, "Failed to compute"],
    ["the fallback for an error status without a message", { status: 500, data: {} }, "Failed to compute"],
    ["the message of an error status", { status: 409, data: { success: false, message: "In use" } }, "In use"],
  ])("a refusal throws %s", async (_name, reply, text) => {
    answer = reply;
    await expect(computeAssemblyCost({ productCodeRef: "c1" })).rejects.toThrow(text);
    expect(scripted.requests.at(-1)!.url).toBe(assemblyCostComputeRequest.path);
  });
});
