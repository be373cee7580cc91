import { z } from "zod";
import { checkReply, defineRequest } from "./serviceRequest";

const listRequest = defineRequest("/api/v1/test/list", {
  body: z.object({}),
  reply: z.array(z.object({ _id: z.string(), name: z.string(), note: z.string().optional() })),
  extras: z.object({ total: z.number() }),
});

describe("a reply read with its declaration", () => {
  it("gives the data and the counters beside it, without the envelope's own fields", () => {
    const checked = checkReply(listRequest, { success: true, message: "", data: [{ _id: "a", name: "Pipe" }], total: 1 });
    expect(checked).toEqual({ ok: true, data: [{ _id: "a", name: "Pipe" }], extras: { total: 1 } });
  });

  it.each([
    ["a required field lost", { success: true, data: [{ _id: "a" }], total: 1 }, ["data.0.name"]],
    ["a field of the wrong type", { success: true, data: [{ _id: "a", name: 7 }], total: 1 }, ["data.0.name"]],
    ["no data at all", { success: true, total: 1 }, ["data"]],
    ["a counter lost", { success: true, data: [] }, ["total"]],
  ])("names the fields of a breach: %s", (_case, envelope, fields) => {
    expect(checkReply(listRequest, envelope)).toEqual({ ok: false, fields });
  });

  it("never quotes the reply's values in a breach", () => {
    const checked = checkReply(listRequest, { success: true, data: [{ _id: "a", name: { secret: "Rs 9,99,999" } }], total: 1 });
    expect(JSON.stringify(checked)).not.toContain("9,99,999");
  });
});
