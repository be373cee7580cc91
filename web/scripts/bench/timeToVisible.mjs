// Starts a program on the bench's Xvfb and times how long it takes until the screen shows
// what it finally settles on (the sign-in form), then measures the whole tree's memory there.
import { spawn } from "node:child_process";
import { performance } from "node:perf_hooks";
import { differingPixels } from "./xvfbScreen.mjs";
import { treePss } from "./processMemory.mjs";

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

const POLL_MS = 10;
// A change of at most this many sampled pixels (a blinking caret) does not count as drawing.
const NOISE_PIXELS = 60;
// The screen counts as settled once nothing but noise changed for this long.
const SETTLE_MS = 2000;
// Time allowed for start-up work after the form shows (deferred loads) before memory is read.
const MEMORY_AFTER_SETTLE_MS = 4000;
const GIVE_UP_MS = 45_000;
// The form is visible from the first frame after which at most this share of the
// finally drawn pixels still differ.
const VISIBLE_SHARE = 0.02;

function stopTree(child) {
  try {
    process.kill(-child.pid, "SIGTERM");
  } catch {
    return Promise.resolve();
  }
  return new Promise((resolve) => {
    const timer = setTimeout(() => {
      try {
        process.kill(-child.pid, "SIGKILL");
      } catch {
        // gone already
      }
      resolve();
    }, 3000);
    child.once("exit", () => {
      clearTimeout(timer);
      // the children of the group may outlive the leader by a moment
      setTimeout(() => {
        try {
          process.kill(-child.pid, "SIGKILL");
        } catch {
          // gone already
        }
        resolve();
      }, 300);
    });
  });
}

/**
 * Runs `command` in a session of its own and returns
 * { visibleMs, drawnShare, pssMiB, parts } or { error }.
 */
export async function timeToVisible(screen, command, args, env) {
  const blank = screen.sample();
  const start = performance.now();
  const child = spawn(command, args, { env, stdio: ["ignore", "ignore", "pipe"], detached: true });
  let stderr = "";
  child.stderr.setEncoding("utf8").on("data", (chunk) => (stderr = (stderr + chunk).slice(-4000)));

  const frames = [];
  let previous = blank;
  let lastChange = start;
  let settled = null;
  while (performance.now() - start < GIVE_UP_MS) {
    await sleep(POLL_MS);
    if (child.exitCode !== null) break;
    const now = performance.now();
    const pixels = screen.sample();
    const changed = differingPixels(previous, pixels);
    if (changed > 0) frames.push({ at: now - start, pixels });
    if (changed > NOISE_PIXELS) lastChange = now;
    previous = pixels;
    const drawn = differingPixels(blank, pixels);
    if (drawn > NOISE_PIXELS * 10 && now - lastChange >= SETTLE_MS) {
      settled = pixels;
      break;
    }
  }
  if (!settled) {
    await stopTree(child);
    return { error: child.exitCode !== null ? `exited with ${child.exitCode}: ${stderr.slice(-600)}` : "the screen never settled" };
  }

  const drawnPixels = differingPixels(blank, settled);
  let visibleMs = frames.length ? frames[0].at : 0;
  for (let i = frames.length - 1; i >= 0; i--) {
    if (differingPixels(frames[i].pixels, settled) > drawnPixels * VISIBLE_SHARE) {
      visibleMs = frames[i + 1]?.at ?? frames[i].at;
      break;
    }
  }
  frames.length = 0;

  await sleep(MEMORY_AFTER_SETTLE_MS);
  const memory = treePss(child.pid);
  await stopTree(child);
  return { visibleMs, drawnShare: drawnPixels / blank.length, pssMiB: memory.totalMiB, parts: memory.parts };
}
