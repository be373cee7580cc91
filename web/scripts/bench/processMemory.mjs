// Whole-tree memory of a process: the proportional set size (PSS) of the process,
// every descendant and every other process of its session, from /proc.
import { readdirSync, readFileSync } from "node:fs";

function readStat(pid) {
  try {
    const stat = readFileSync(`/proc/${pid}/stat`, "utf8");
    // the command name sits in parentheses and may hold spaces
    const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
    return { pid, ppid: Number(fields[1]), session: Number(fields[3]) };
  } catch {
    return null;
  }
}

/** The ids of `rootPid`, its descendants and the processes of its session. */
export function processTree(rootPid) {
  const all = readdirSync("/proc").filter((name) => /^\d+$/.test(name)).map(Number).map(readStat).filter(Boolean);
  const root = all.find((entry) => entry.pid === rootPid);
  const members = new Set([rootPid]);
  let grew = true;
  while (grew) {
    grew = false;
    for (const entry of all) {
      const inSession = root && entry.session === root.session && root.session === rootPid;
      if (!members.has(entry.pid) && (members.has(entry.ppid) || inSession)) {
        members.add(entry.pid);
        grew = true;
      }
    }
  }
  return [...members];
}

function pssKiB(pid) {
  try {
    const found = /^Pss:\s+(\d+) kB/m.exec(readFileSync(`/proc/${pid}/smaps_rollup`, "utf8"));
    return found ? Number(found[1]) : 0;
  } catch {
    return 0;
  }
}

function commandName(pid) {
  try {
    return readFileSync(`/proc/${pid}/comm`, "utf8").trim();
  } catch {
    return "?";
  }
}

/** PSS of the whole tree in MiB, with the share of each command name. */
export function treePss(rootPid) {
  const byCommand = new Map();
  let total = 0;
  for (const pid of processTree(rootPid)) {
    const kib = pssKiB(pid);
    total += kib;
    const name = commandName(pid);
    byCommand.set(name, (byCommand.get(name) ?? 0) + kib);
  }
  const mib = (kib) => kib / 1024;
  return {
    totalMiB: mib(total),
    parts: [...byCommand].sort((a, b) => b[1] - a[1]).map(([name, kib]) => [name, mib(kib)]),
  };
}
