// Helpers shared by the session end-to-end tests.

/** Waits until the gate shows the application. */
export async function waitForApplication(page) {
  await page.locator('[data-session-view="application"]').waitFor({ timeout: 20_000 });
}

/** Records the session token of every initMessage the page receives. */
export function recordSessionTokens(page) {
  const tokens = [];
  page.on("websocket", (socket) => {
    socket.on("framereceived", ({ payload }) => {
      try {
        const frame = JSON.parse(String(payload));
        if (frame.type === "initMessage") tokens.push(frame.payload.currentSession);
      } catch {
        // not a JSON frame
      }
    });
  });
  return tokens;
}

/** Fills and submits the sign-in form. */
export async function signInOnScreen(page, { firmUsername, username, password }) {
  await page.getByPlaceholder("your-company").fill(firmUsername);
  await page.getByPlaceholder("username", { exact: true }).fill(username);
  await page.getByPlaceholder("••••••••").fill(password);
  await page.getByRole("button", { name: "Sign In" }).click();
}
