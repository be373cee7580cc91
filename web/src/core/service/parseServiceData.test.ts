import { z } from "zod";
import { parseServiceData } from "./parseServiceData";

const record = z.looseObject({ name: z.string().optional() });
const success = (data: unknown) => ({ ok: true as const, data, message: "", body: { success: true, data } });

describe("parseServiceData", () => {
  it("passes a reply that fits the schema and keeps its unknown keys", () => {
    const result = parseServiceData(success({ name: "A", extra: 1 }), record, "Bad record");
    expect(result).toMatchObject({ ok: true, data: { name: "A", extra: 1 } });
  });

  it.each([[null], ["text"], [{ name: 5 }]])("turns the reply %j into a failure with the caller's text", (data) => {
    expect(parseServiceData(success(data), record, "Bad record")).toEqual({
      ok: false,
      message: "Bad record",
      code: undefined,
      status: undefined,
      data: undefined,
    });
  });

  it("leaves a failure as it came", () => {
    const failure = { ok: false as const, message: "Refused", code: "X", status: 403, data: undefined };
    expect(parseServiceData(failure, record, "Bad record")).toBe(failure);
  });
});
