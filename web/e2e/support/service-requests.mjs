import assert from "node:assert/strict";

/** Waits until the signed-in page has sent a request with its session token (a session of trackSession). */
export async function waitForToken(session) {
  await session.sent;
  assert.ok(session.token, "the page has sent a signed-in request");
}

/**
 * Requests to the service in the signed-in page's own session, as its client sends them, once the
 * page has sent its token: `post` takes a path under `/api/v1/` and the JSON body, `postForm` the
 * fields of a multipart form (a file as { name, mimeType, buffer }); each answers the status and
 * the parsed reply (null when the reply is not JSON). `postForData` posts as `post` does, fails the
 * test unless the reply is a success, and answers the reply's data.
 */
export function serviceRequests(fx, context, session) {
  const send = async (path, body) => {
    await waitForToken(session);
    const res = await context.request.post(`${fx.url}/api/v1/${path}`, { ...body, headers: { sessiontoken: session.token, origin: fx.url } });
    return { status: res.status(), json: await res.json().catch(() => null) };
  };
  return {
    post: (path, data) => send(path, { data }),
    postForm: (path, multipart) => send(path, { multipart }),
    postForData: async (path, data) => {
      const { json } = await send(path, { data });
      assert.ok(json?.success, `${path}: ${json?.message}`);
      return json.data;
    },
  };
}
