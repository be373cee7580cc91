import http from "node:http";

/** Writes one piece of a body; false once the service has answered, so the writer stops. */
export type BodyWriter = (bytes: Buffer | string) => Promise<boolean>;

/**
 * Posts a body written piece by piece with back-pressure, and answers the status as soon as the
 * service replies: writing stops there, as for a client whose upload was refused midway.
 */
export function streamedPost(url: string, headers: http.OutgoingHttpHeaders, writeBody: (write: BodyWriter) => Promise<void>): Promise<number> {
  return new Promise((resolve, reject) => {
    const request = http.request(url, { method: "POST", headers });
    let answered = false;
    request.on("response", (response) => {
      answered = true;
      response.resume();
      resolve(response.statusCode ?? 0);
      request.destroy();
    });
    request.on("error", (error) => (answered ? undefined : reject(error)));
    const write: BodyWriter = async (bytes) => {
      if (answered || request.destroyed) return false;
      if (!request.write(bytes)) await new Promise((done) => request.once("drain", done));
      return !answered && !request.destroyed;
    };
    writeBody(write)
      .then(() => (answered || request.destroyed ? undefined : request.end()))
      .catch(() => undefined);
  });
}
