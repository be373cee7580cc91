// A private Xvfb whose screen is kept in a file (-fbdir), so that what it shows can be
// sampled cheaply without any client of the display: the pixels are read from the file.
import { spawn } from "node:child_process";
import { closeSync, existsSync, mkdtempSync, openSync, readSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Every SAMPLE_STEP-th pixel of every SAMPLE_STEP-th row is compared.
const SAMPLE_STEP = 2;

export async function startXvfb({ width = 1280, height = 800 } = {}) {
  const fbdir = mkdtempSync(path.join(tmpdir(), "vornhal-bench-fb-"));
  const displayFile = path.join(fbdir, "display");
  const displayFd = openSync(displayFile, "w");
  const child = spawn("Xvfb", ["-displayfd", "3", "-screen", "0", `${width}x${height}x24`, "-fbdir", fbdir, "-nolisten", "tcp"], {
    stdio: ["ignore", "ignore", "ignore", displayFd],
  });
  closeSync(displayFd);
  const screenFile = path.join(fbdir, "Xvfb_screen0");
  let display = "";
  for (let i = 0; i < 200 && !display; i++) {
    await sleep(50);
    if (child.exitCode !== null) throw new Error("Xvfb stopped during start-up");
    const { readFileSync } = await import("node:fs");
    display = readFileSync(displayFile, "utf8").trim();
  }
  if (!display || !existsSync(screenFile)) throw new Error("Xvfb did not start");

  const fd = openSync(screenFile, "r");
  const header = Buffer.alloc(100);
  readSync(fd, header, 0, 100, 0);
  const headerSize = header.readUInt32BE(0);
  const bytesPerLine = header.readUInt32BE(48);
  const rows = header.readUInt32BE(20);
  const colours = header.readUInt32BE(76);
  const dataOffset = headerSize + colours * 12;
  const raw = Buffer.alloc(bytesPerLine * rows);

  /** One sample of the screen: a list of pixel values. */
  function sample() {
    readSync(fd, raw, 0, raw.length, dataOffset);
    const pixels = new Uint32Array(Math.ceil(rows / SAMPLE_STEP) * Math.ceil(bytesPerLine / 4 / SAMPLE_STEP));
    let k = 0;
    for (let y = 0; y < rows; y += SAMPLE_STEP) {
      const line = y * bytesPerLine;
      for (let x = 0; x < bytesPerLine; x += 4 * SAMPLE_STEP) pixels[k++] = raw.readUInt32LE(line + x) & 0xffffff;
    }
    return pixels;
  }

  function stop() {
    closeSync(fd);
    child.kill("SIGTERM");
  }

  return { display: `:${display}`, sample, stop };
}

/** How many sampled pixels differ between two samples. */
export function differingPixels(a, b) {
  let count = 0;
  for (let i = 0; i < a.length; i++) if (a[i] !== b[i]) count++;
  return count;
}
