import net from "node:net";

/** What a raw exchange ended with: the status line the service answered (if any) and whether it closed. */
export interface RawOutcome {
  readonly statusLine: string;
  readonly closed: boolean;
}

/**
 * Writes raw bytes to the service and waits for its answer or for the connection to close.
 * `cut` ends the connection right after writing, as a client that goes away mid-request.
 */
export function rawExchange(port: number, bytes: string, options: { cut?: boolean; waitMs?: number } = {}): Promise<RawOutcome> {
  return new Promise((resolve) => {
    let received = "";
    let settled = false;
    const finish = (closed: boolean) => {
      if (settled) return;
      settled = true;
      socket.destroy();
      resolve({ statusLine: received.split("\r\n")[0] ?? "", closed });
    };
    const socket = net.connect(port, "127.0.0.1", () => {
      socket.write(bytes);
      if (options.cut) socket.destroy();
    });
    socket.on("data", (chunk) => {
      received += chunk.toString("latin1");
      if (received.includes("\r\n")) finish(false);
    });
    socket.on("close", () => finish(true));
    socket.on("error", () => finish(true));
    setTimeout(() => finish(false), options.waitMs ?? 5000);
  });
}
