import assert from "node:assert/strict";
import path from "node:path";
import { describe, it } from "node:test";
import { ESLint } from "eslint";

// The stand-in's own lint setup, run on small sources given as if they were in src/: a dropped
// promise in a handler loses its rejection, so the promise rules must stay errors there.
const serviceRoot = path.resolve(import.meta.dirname, "..");
const fixtureFile = "src/lint-gate-fixture.ts";
const eslint = new ESLint({
  cwd: serviceRoot,
  // The fixture exists only in memory, so the type checker takes it into the project's settings by name.
  overrideConfig: {
    languageOptions: { parserOptions: { projectService: { allowDefaultProject: [fixtureFile], defaultProject: "tsconfig.json" } } },
  },
});

const header = `
export declare function save(): Promise<void>;
export declare function onSignal(listener: () => void): void;
`;

async function errorsIn(body: string): Promise<string[]> {
  const [result] = await eslint.lintText(header + body, { filePath: path.join(serviceRoot, fixtureFile) });
  assert.ok(result);
  return result.messages.map((message) => `${message.ruleId ?? "parse"}: ${message.message}`);
}

describe("the stand-in's lint gate", () => {
  const refused: Array<[string, string, string]> = [
    ["a call whose promise is dropped", "export function run() { save(); }", "@typescript-eslint/no-floating-promises"],
    ["a then chain with no rejection handler", "export function run() { save().then(() => 1); }", "@typescript-eslint/no-floating-promises"],
    ["an async listener where a plain one is expected", "onSignal(async () => { await save(); });", "@typescript-eslint/no-misused-promises"],
    ["a promise as a condition", "export function run() { if (save()) return 1; return 0; }", "@typescript-eslint/no-misused-promises"],
  ];
  for (const [what, body, rule] of refused) {
    it(`refuses ${what}`, async () => {
      const errors = await errorsIn(body);
      assert.equal(errors.length, 1, errors.join("\n"));
      assert.ok(errors[0]?.startsWith(`${rule}:`), errors.join("\n"));
    });
  }

  it("accepts awaited, caught and deliberately dropped promises", async () => {
    const body = `
export async function run() {
  await save();
  save().catch((error: unknown) => console.error(error));
  // fire-and-forget: nothing waits on this one
  void save();
}`;
    assert.deepEqual(await errorsIn(body), []);
  });
});
