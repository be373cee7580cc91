import { checkReply } from "./serviceRequest";
import { attachmentRequests } from "./masterRecords";
import { recordDeleteRequest, recordKindNames, recordSearchRequest, recordViewRequest } from "./records";

describe("the record families", () => {
  it("give one frozen declaration per kind, the same each time it is asked for", () => {
    for (const kind of recordKindNames) {
      const view = recordViewRequest(kind);
      expect(recordViewRequest(kind)).toBe(view);
      expect(Object.isFrozen(view)).toBe(true);
      expect(view.path).toBe(`/api/v1/records/${kind}/view`);
      expect(recordSearchRequest(kind).path).toBe(`/api/v1/records/${kind}/search`);
    }
    expect(attachmentRequests("make")).toBe(attachmentRequests("make"));
    expect(attachmentRequests("purchase-order").info.path).toBe("/api/v1/procurement/purchase-order/attachments/info");
  });

  it("read a view as one record by id or as a page with its count", () => {
    const view = recordViewRequest("product-unit");
    expect(checkReply(view, { success: true, data: { _id: "u1", name: "Nos", deleted: true } })).toMatchObject({ ok: true });
    expect(checkReply(view, { success: true, data: [{ _id: "u1" }], totalCount: 1 })).toEqual({
      ok: true,
      data: [{ _id: "u1" }],
      extras: { totalCount: 1 },
    });
    expect(checkReply(view, { success: true, data: [{ name: "Nos" }] })).toMatchObject({ ok: false });
  });

  it("name the record to delete by the kind's own key", () => {
    expect(recordDeleteRequest("product-head").body.safeParse({ headId: "h1" }).success).toBe(true);
    expect(recordDeleteRequest("product-head").body.safeParse({ codeId: "h1" }).success).toBe(false);
  });
});
