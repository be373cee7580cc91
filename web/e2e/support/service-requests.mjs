import assert from "node:assert/strict";

/** Waits until the signed-in page has sent a request with its session token. */
export async function waitForToken(session) {
  for (let i = 0; i < 100 && !session.token; i++) await new Promise((resolve) => setTimeout(resolve, 100));
  assert.ok(session.token, "the page has sent a signed-in request");
}

/**
 * Requests to the service in the signed-in page's own session, as its client sends them: `post`
 * takes a path under `/api/v1/` and answers the status and the parsed reply; `upload` posts files
 * as a multipart form under the field `files`.
 */
export function serviceRequests(fx, context, session) {
  const headers = () => ({ sessiontoken: session.token, origin: fx.url });
  return {
    post: async (path, data) => {
      const res = await context.request.post(`${fx.url}/api/v1/${path}`, { data, headers: headers() });
      return { status: res.status(), json: await res.json() };
    },
    upload: async (path, files) => {
      const res = await context.request.post(`${fx.url}/api/v1/${path}`, { multipart: { files }, headers: headers() });
      return { status: res.status(), json: await res.json() };
    },
  };
}
