import { z } from "zod";
import { isObjectIdString, objectId } from "./objectId";

function firstMessage(schema: z.ZodType, value: unknown): string | undefined {
  const result = schema.safeParse(value);
  return result.success ? undefined : result.error.issues[0]?.message;
}

describe("objectId", () => {
  it.each([
    ["24 lowercase hex digits", "64b7f0c2a1d3e4f5a6b7c8d9", true],
    ["24 uppercase hex digits", "64B7F0C2A1D3E4F5A6B7C8D9", true],
    ["23 digits", "64b7f0c2a1d3e4f5a6b7c8d", false],
    ["25 digits", "64b7f0c2a1d3e4f5a6b7c8d90", false],
    ["a non-hex character", "64b7f0c2a1d3e4f5a6b7c8dz", false],
    ["a 12-character string", "abcdefghijkl", false],
    ["blanks around", " 64b7f0c2a1d3e4f5a6b7c8d9", false],
    ["empty", "", false],
  ])("%s", (_label, value, ok) => {
    expect(isObjectIdString(value)).toBe(ok);
    expect(firstMessage(objectId, value)).toBe(ok ? undefined : "Invalid ObjectId");
  });

  it("passes a checked identifier through unchanged", () => {
    const id = objectId.parse("64b7f0c2a1d3e4f5a6b7c8d9");
    expect(objectId.parse(id)).toBe(id);
  });

  it("refuses values that are not text", () => {
    expect(objectId.safeParse(42).success).toBe(false);
    expect(objectId.safeParse(null).success).toBe(false);
  });
});
