import { readServiceError, ServiceError } from "./serviceReply";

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
