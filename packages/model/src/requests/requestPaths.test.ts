import { readdirSync, readFileSync } from "node:fs";
import { join, relative } from "node:path";
import { fileURLToPath } from "node:url";
import * as requests from "./index";

/**
 * A request's address is written once, in its declaration here; the client and the
 * service take it from there. This reads the client's and the service's sources for an
 * address written by hand.
 */
const repoRoot = fileURLToPath(new URL("../../../../", import.meta.url));
const sourceRoots = ["web/src", "local-service/src"];
const sourceFile = /\.(ts|tsx|mjs|js)$/;
const testFile = /\.(test|testing)\.(ts|tsx)$|test-setup\.ts$/;

/** A quoted or template string that starts with an address under "/api/" (the bare prefix is no address). */
const writtenAddress = /["'`]\/api\/[^"'`\s]+/g;

function sourcesUnder(directory: string): string[] {
  return readdirSync(directory, { withFileTypes: true }).flatMap((entry) => {
    const path = join(directory, entry.name);
    if (entry.isDirectory()) return sourcesUnder(path);
    return sourceFile.test(entry.name) && !testFile.test(entry.name) ? [path] : [];
  });
}

export function addressesWrittenOutsideDeclarations(files: readonly string[], read: (file: string) => string): string[] {
  return files.flatMap((file) =>
    read(file)
      .split("\n")
      .flatMap((line, index) => (line.match(writtenAddress) ?? []).map((found) => `${file}:${index + 1}: ${found.slice(1)}`)),
  );
}

describe("request addresses", () => {
  it("finds an address written by hand, in quotes or a template", () => {
    const sources: Record<string, string> = {
      "a.ts": 'post("/api/v1/records/customer/view", body)',
      "b.ts": "const base = `/api/v1/records/${kind}`;",
      "c.ts": 'export const apiPrefix = "/api/";\nconst other = "/static/logo.png";',
    };
    expect(addressesWrittenOutsideDeclarations(Object.keys(sources), (file) => sources[file]!)).toEqual([
      "a.ts:1: /api/v1/records/customer/view",
      "b.ts:1: /api/v1/records/${kind}",
    ]);
  });

  it("are written only in their declarations", () => {
    const files = sourceRoots.flatMap((root) => sourcesUnder(join(repoRoot, root)));
    const found = addressesWrittenOutsideDeclarations(files, (file) => readFileSync(file, "utf8")).map((line) => relative(repoRoot, line));
    expect(found).toEqual([]);
  });
});

/** Every declaration the index exports, whether on its own or in a group of declarations (a kind's requests). */
function declarationsIn(value: unknown): object[] {
  if (value === null || typeof value !== "object") return [];
  if ("path" in value && "replies" in value) return [value];
  return Object.values(value).flatMap(declarationsIn);
}

describe("request declarations", () => {
  it("declare each address once (a family may hand out a declaration made beside its other requests)", () => {
    const families = [
      ...requests.recordKindNames.flatMap((kind) => [requests.recordViewRequest(kind), requests.recordSearchRequest(kind)]),
      ...requests.numberConfigKinds.map((kind) => requests.numberConfigRequests(kind)),
    ];
    const declarations = new Set([...Object.values(requests), ...families].flatMap(declarationsIn));
    const pathsOf = [...declarations].map((declared) => (declared as { path: string }).path);
    expect(pathsOf.filter((path, index) => pathsOf.indexOf(path) !== index)).toEqual([]);
  });
});
