import { AxiosError, AxiosHeaders, type AxiosResponse, type InternalAxiosRequestConfig } from "axios";
import { callService, readServiceError, requireServiceData, ServiceError } from "./serviceReply";

const config = { headers: new AxiosHeaders() } as InternalAxiosRequestConfig;
const reply = (status: number, data: unknown): AxiosResponse => ({ status, statusText: "", data, headers: {}, config });
const errorReply = (status: number, data: unknown) => Promise.reject(new AxiosError("failed", "ERR_BAD_REQUEST", config, null, reply(status, data)));

describe("reading service replies", () => {
  it("gives the data of a successful envelope, with the paging fields kept", async () => {
    const result = await callService<number[]>(Promise.resolve(reply(200, { success: true, message: "ok", data: [1], totalCount: 7 })));
    expect(result).toMatchObject({ ok: true, data: [1], message: "ok" });
    expect(result.ok && result.body.totalCount).toBe(7);
  });

  it.each([
    [
      "a refusal with success false",
      () => Promise.resolve(reply(200, { success: false, message: "Name taken" })),
      { message: "Name taken", status: undefined },
    ],
    [
      "a 409 with code and breakdown",
      () => errorReply(409, { message: "In use", code: "RECORD_IN_USE", data: { refs: 2 } }),
      { message: "In use", code: "RECORD_IN_USE", status: 409, data: { refs: 2 } },
    ],
    ["an error reply without a message", () => errorReply(403, { code: "FORBIDDEN" }), { message: "Could not load", code: "FORBIDDEN", status: 403 }],
    [
      "a transport failure",
      () => Promise.reject(new AxiosError("Network Error", "ERR_NETWORK", config)),
      { message: "Could not load", status: undefined, code: undefined },
    ],
    ["a body that is not an envelope", () => Promise.resolve(reply(200, "<html>")), { message: "Could not load" }],
  ])("reads %s as a failure", async (_name, request, expected) => {
    const result = await callService((request as () => Promise<AxiosResponse>)(), "Could not load");
    expect(result).toMatchObject({ ok: false, ...expected });
  });

  it("tells a refusal without a message from a failed request by their own fallbacks", async () => {
    const refused = callService(Promise.resolve(reply(200, { success: false })), "Save failed", "Network error.");
    const unreachable = callService(Promise.reject(new AxiosError("Network Error", "ERR_NETWORK", config)), "Save failed", "Network error.");
    await expect(refused).resolves.toMatchObject({ message: "Save failed" });
    await expect(unreachable).resolves.toMatchObject({ message: "Network error." });
  });

  it("uses the shared fallback text when the caller gives none", async () => {
    await expect(callService(Promise.reject(new Error("boom")))).resolves.toMatchObject({ message: "Network error" });
  });

  it("throws a ServiceError carrying the failure from requireServiceData", async () => {
    const thrown = await requireServiceData(errorReply(400, { message: "Cascade needed", code: "CASCADE_REQUIRED" })).catch((e: unknown) => e);
    expect(thrown).toBeInstanceOf(ServiceError);
    expect((thrown as ServiceError).failure).toMatchObject({ code: "CASCADE_REQUIRED", status: 400, message: "Cascade needed" });
  });
});

describe("reading what a request threw", () => {
  it("gives a thrown ServiceError's own failure, code and data included", () => {
    const failure = { ok: false as const, message: "In use", code: "RECORD_IN_USE", status: 409, data: { refs: 2 } };
    expect(readServiceError(new ServiceError(failure), "Delete failed")).toEqual(failure);
  });

  it("falls back for anything else thrown", () => {
    expect(readServiceError(new TypeError("x is undefined"), "Delete failed")).toMatchObject({
      ok: false,
      message: "Delete failed",
      code: undefined,
    });
  });
});
