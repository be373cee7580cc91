#!/usr/bin/env node
// Reports the size of the built web client: the entry module (raw and Brotli)
// with the modules it loads at start, and the largest chunks. It reports
// figures only and never fails on a size. Run after `npm run build`.
import { readFileSync, readdirSync, statSync, existsSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { brotliCompressSync, constants } from "node:zlib";

const webRoot = path.dirname(path.dirname(fileURLToPath(import.meta.url)));
const distDir = path.resolve(webRoot, "../dist");
const indexHtml = path.join(distDir, "index.html");

if (!existsSync(indexHtml)) {
  console.log(`[bundle-report] no build found at ${distDir}; run "npm run build" first.`);
  process.exit(0);
}

function brotliSize(buffer) {
  return brotliCompressSync(buffer, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
}

function kib(bytes) {
  return `${(bytes / 1024).toFixed(1)} KiB`;
}

function listFiles(directory) {
  return readdirSync(directory).flatMap((name) => {
    const full = path.join(directory, name);
    return statSync(full).isDirectory() ? listFiles(full) : [full];
  });
}

function measure(file) {
  const buffer = readFileSync(file);
  return { file: path.relative(distDir, file), raw: buffer.length, brotli: brotliSize(buffer) };
}

const html = readFileSync(indexHtml, "utf8");
const entryMatch = html.match(/<script[^>]*type="module"[^>]*src="\/?([^"]+)"/);
const preloads = [...html.matchAll(/<link[^>]*rel="modulepreload"[^>]*href="\/?([^"]+)"/g)].map((match) => match[1]);
const styles = [...html.matchAll(/<link[^>]*rel="stylesheet"[^>]*href="\/?([^"]+)"/g)].map((match) => match[1]);

const rows = [];
if (entryMatch) {
  const entry = measure(path.join(distDir, entryMatch[1]));
  rows.push(["entry module", entry]);
}
for (const preload of preloads) rows.push(["preloaded", measure(path.join(distDir, preload))]);
for (const style of styles) rows.push(["stylesheet", measure(path.join(distDir, style))]);

console.log("Start-up payload (what index.html loads before any page):");
let startRaw = 0;
let startBrotli = 0;
for (const [kind, size] of rows) {
  startRaw += size.raw;
  startBrotli += size.brotli;
  console.log(`  ${kind.padEnd(13)} ${size.file.padEnd(48)} ${kib(size.raw).padStart(11)} raw ${kib(size.brotli).padStart(11)} brotli`);
}
console.log(`  ${"total".padEnd(62)} ${kib(startRaw).padStart(11)} raw ${kib(startBrotli).padStart(11)} brotli`);

const chunks = listFiles(distDir)
  .filter((file) => file.endsWith(".js"))
  .map(measure)
  .sort((a, b) => b.raw - a.raw);

console.log(`\nLargest JavaScript chunks (${chunks.length} in all):`);
for (const chunk of chunks.slice(0, 12)) {
  console.log(`  ${chunk.file.padEnd(62)} ${kib(chunk.raw).padStart(11)} raw ${kib(chunk.brotli).padStart(11)} brotli`);
}
const allRaw = chunks.reduce((sum, chunk) => sum + chunk.raw, 0);
console.log(`\nAll JavaScript: ${kib(allRaw)} raw; files in dist/: ${listFiles(distDir).length}`);
