import { AxiosError } from "axios";
import { z } from "zod";
import { defineFileRequest, defineRequest } from "@vornhal/model/requests";
import { apiClient } from "./apiClient";
import { fetchFile, requireRequest, sendRequest } from "./sendRequest";
import { ServiceError } from "./serviceReply";
import { scriptedAdapter, type ScriptedReply } from "./testAdapter";

const listRequest = defineRequest("/api/v1/test/list", {
  body: z.object({ skip: z.number() }),
  reply: z.array(z.object({ name: z.string() })),
  extras: z.object({ total: z.number() }),
});
const fileRequest = defineFileRequest("/api/v1/test/file", { body: z.object({ id: z.string() }) });

function answer(reply: ScriptedReply) {
  const scripted = scriptedAdapter(() => reply);
  apiClient.defaults.adapter = scripted.adapter;
  return scripted.requests;
}

describe("sending a declared request", () => {
  it("posts the body to the declared address and reads data and counters", async () => {
    const requests = answer({ status: 200, data: { success: true, message: "", data: [{ name: "Pipe" }], total: 1 } });
    const result = await sendRequest(listRequest, { skip: 0 });
    expect(requests[0]?.url).toBe("/api/v1/test/list");
    expect(JSON.parse(String(requests[0]?.data))).toEqual({ skip: 0 });
    expect(result).toEqual({ ok: true, data: [{ name: "Pipe" }], extras: { total: 1 }, message: "" });
  });

  it.each([
    ["a refusal keeps the service's message", { status: 200, data: { success: false, message: "No rights.", code: "FORBIDDEN" } }, "No rights."],
    ["an error reply keeps the service's message", { status: 403, data: { success: false, message: "Not allowed.", code: "X" } }, "Not allowed."],
    ["a reply that lost a field is a failure, not data", { status: 200, data: { success: true, data: [{}], total: 1 } }, "Could not load."],
    ["no reply at all", { status: 502, data: "" }, "Could not load."],
  ])("%s", async (_case, reply, message) => {
    answer(reply);
    const result = await sendRequest(listRequest, { skip: 0 }, { fallback: "Could not load." });
    expect(result.ok).toBe(false);
    expect(result.message).toBe(message);
  });

  it("keeps a refusal's code, status and data, and tells a refusal without a message from a failed request", async () => {
    answer({ status: 409, data: { success: false, message: "In use", code: "RECORD_IN_USE", data: { refs: 2 } } });
    await expect(sendRequest(listRequest, { skip: 0 })).resolves.toMatchObject({
      ok: false,
      message: "In use",
      code: "RECORD_IN_USE",
      status: 409,
      data: { refs: 2 },
    });
    const texts = { fallback: "Save failed", transportFallback: "Network error." };
    answer({ status: 200, data: { success: false } });
    await expect(sendRequest(listRequest, { skip: 0 }, texts)).resolves.toMatchObject({ message: "Save failed" });
    answer({ status: 200, data: "<html>" });
    await expect(sendRequest(listRequest, { skip: 0 }, texts)).resolves.toMatchObject({ message: "Save failed" });
    apiClient.defaults.adapter = (config) => Promise.reject(new AxiosError("Network Error", "ERR_NETWORK", config));
    await expect(sendRequest(listRequest, { skip: 0 }, texts)).resolves.toMatchObject({ message: "Network error.", status: undefined });
    await expect(sendRequest(listRequest, { skip: 0 })).resolves.toMatchObject({ message: "Network error" });
  });

  it("throws the failure as a ServiceError when the data is required", async () => {
    answer({ status: 200, data: { success: false, message: "Gone.", code: "NOT_FOUND" } });
    await expect(requireRequest(listRequest, { skip: 0 })).rejects.toEqual(expect.any(ServiceError));
  });
});

describe("fetching a declared file", () => {
  it("gives the bytes, the file name and the reply's text headers by lower-case name", async () => {
    answer({
      status: 200,
      data: new Blob(["%PDF-1.7"], { type: "application/pdf" }),
      headers: { "content-disposition": 'attachment; filename="Q-1.pdf"', "X-Email-Subject": "Quotation%201" },
    });
    const result = await fetchFile(fileRequest, { id: "1" });
    expect(result.ok && (await result.file.text())).toBe("%PDF-1.7");
    expect(result.ok && result.filename).toBe("Q-1.pdf");
    expect(result.ok && result.headers["x-email-subject"]).toBe("Quotation%201");
  });

  it("reports the share received as the bytes come", async () => {
    const scripted = scriptedAdapter(() => ({ status: 200, data: new Blob(["%PDF"], { type: "application/pdf" }) }));
    apiClient.defaults.adapter = async (config) => {
      config.onDownloadProgress?.({ loaded: 1, total: 4, bytes: 1, lengthComputable: true });
      config.onDownloadProgress?.({ loaded: 4, total: 4, bytes: 3, lengthComputable: true });
      return scripted.adapter(config);
    };
    const percents: number[] = [];
    const result = await fetchFile(fileRequest, { id: "1" }, { onPercent: (percent) => percents.push(percent) });
    expect(result.ok).toBe(true);
    expect(percents).toEqual([25, 100]);
  });

  it("reads the refusal the service sent in place of the file", async () => {
    const refusal = new Blob([JSON.stringify({ success: false, message: "File not found.", code: "NOT_FOUND" })], { type: "application/json" });
    answer({ status: 404, data: refusal });
    expect(await fetchFile(fileRequest, { id: "1" })).toMatchObject({ ok: false, message: "File not found.", code: "NOT_FOUND", status: 404 });
  });
});
