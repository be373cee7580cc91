import assert from "node:assert/strict";
import { describe, it } from "node:test";
import {
  checkReply,
  enquiryDraftViewRequest,
  enquiryFolderViewRequest,
  enquiryLineDocumentsRequest,
  enquiryViewRequest,
  type JsonRequest,
} from "@vornhal/model/requests";
import { draftOfAarav, filedEnquiry, lostEnquiry, pendingEnquiry, poArrivedEnquiry, queuedEnquiry, submittedEnquiry } from "./support/seed-ids.ts";
import { signedInService } from "./support/signed-in-service.ts";

const standIn = signedInService();

/** The reply's fields that break the request's declaration; none when the client can read it. */
async function breaches(request: JsonRequest, body: unknown): Promise<readonly string[]> {
  const reply = await standIn.asAdmin(request.path, body);
  assert.equal(reply.status, 200, JSON.stringify(reply.json));
  const checked = checkReply(request, reply.json);
  return checked.ok ? [] : checked.fields;
}

// The enquiry, folder and draft reads go through the shared record view; these hold it to what the client reads.
describe("enquiry reads meet the client's declarations", () => {
  it("reads every state of enquiry by id, and a page of the bank", async () => {
    for (const id of [pendingEnquiry, submittedEnquiry, lostEnquiry, poArrivedEnquiry, queuedEnquiry, filedEnquiry]) {
      assert.deepEqual(await breaches(enquiryViewRequest, { type: "id", value: id }), [], id);
    }
    const page = {
      type: "index",
      index: { start: 0, end: 20 },
      neededFields: "-products.description -commisionList -updatedAt -createdAt",
      populate: ["contactPerson", "customer", "productCode"],
    };
    assert.deepEqual(await breaches(enquiryViewRequest, page), []);
  });

  it("reads the folders, a draft and its list, and the documents of an enquiry's lines", async () => {
    assert.deepEqual(await breaches(enquiryFolderViewRequest, { type: "index", index: { start: 0, end: 50 } }), []);
    assert.deepEqual(await breaches(enquiryDraftViewRequest, { type: "id", value: draftOfAarav }), []);
    assert.deepEqual(await breaches(enquiryDraftViewRequest, { type: "index", index: { start: 0, end: 20 } }), []);
    assert.deepEqual(await breaches(enquiryLineDocumentsRequest, { enquiryId: poArrivedEnquiry }), []);
  });
});
