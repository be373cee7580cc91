import { readFileSync } from "node:fs";
import { seedFile } from "./paths.mjs";
import { serviceRequests } from "./service-requests.mjs";

const seed = JSON.parse(readFileSync(seedFile, "utf8"));

/** The seed users by user name: firm, user name and demo password. */
export function seedUser(username) {
  const user = seed.users.find((candidate) => candidate.username === username);
  if (!user) throw new Error(`no seed user "${username}"`);
  return { firmUsername: user.firm, username: user.username, password: user.password };
}

/**
 * Signs a browser context in as a seed user through the API (only the sign-in tests use
 * the screen). The session cookie lands in the context, so its pages open the session.
 */
export async function signInAs(context, baseUrl, username) {
  const { firmUsername, password } = seedUser(username);
  const res = await context.request.post(`${baseUrl}/api/auth/login`, {
    data: { firmUsername, username, password, deviceClass: "pc" },
    headers: { origin: baseUrl },
  });
  const reply = await res.json();
  if (!reply.success) throw new Error(`sign-in as ${username} failed: ${reply.message}`);
}

/**
 * A page of the seed user `username` signed in and opened at `path` on the stand-in and browser
 * of `fx`, with its page errors collected, the client's session token taken from its own requests,
 * and `requests` to the service in that session (service-requests.mjs).
 */
export async function openSignedInPage(fx, username, path) {
  const context = await fx.browser.newContext({ serviceWorkers: "block", viewport: { width: 1366, height: 800 } });
  await signInAs(context, fx.url, username);
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  const session = trackSession(page);
  await page.goto(fx.url + path);
  return { context, page, errors, session, requests: serviceRequests(fx, context, session) };
}

/**
 * The session token the page's client sends with its requests, once it has sent one; `sent`
 * settles on the first request that carries it (service-requests.mjs waits for it).
 */
export function trackSession(page) {
  const carriesToken = (request) => Boolean(request.headers().sessiontoken);
  const session = { token: "", sent: page.waitForRequest(carriesToken, { timeout: 60_000 }) };
  // A page closed before it sent one only fails whoever waits for it.
  session.sent.catch(() => {});
  page.on("request", (request) => {
    if (carriesToken(request)) session.token = request.headers().sessiontoken;
  });
  return session;
}
