import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { z } from "zod";
import { defineRequest } from "@vornhal/model/requests";
import { ApiError } from "../src/http/api-error.ts";
import { ok, refused } from "../src/http/reply.ts";
import { keptToContract } from "../src/http/reply-contract.ts";
import { signedInRoute } from "../src/http/router.ts";

const partyRequest = defineRequest("/api/v1/test/party", {
  body: z.object({}),
  reply: z.object({ _id: z.string(), name: z.string() }),
});
const routeReplying = (reply: ReturnType<typeof ok>) => signedInRoute({ request: partyRequest, access: { kind: "session" }, handle: () => reply });

describe("replies held to their declaration", () => {
  it("sends a reply that meets it as it is", () => {
    const reply = ok({ _id: "p1", name: "Coastal Traders", extra: "kept" });
    assert.equal(keptToContract(routeReplying(reply), reply), reply);
  });

  it("answers a reply that lost a required field as the service's fault, naming the field", () => {
    const reply = ok({ _id: "p1" });
    assert.throws(
      () => keptToContract(routeReplying(reply), reply),
      (error: unknown) =>
        error instanceof ApiError &&
        error.status === 500 &&
        error.code === "REPLY_BROKE_CONTRACT" &&
        JSON.stringify(error.data) === '{"fields":["data.name"]}',
    );
  });

  it("leaves refusals alone: they carry no data to check", () => {
    const reply = refused("No such party.", "NOT_FOUND");
    assert.equal(keptToContract(routeReplying(reply), reply), reply);
  });
});
