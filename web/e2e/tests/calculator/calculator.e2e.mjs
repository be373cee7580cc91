import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { standInAndBrowserPerFile } from "../../support/fixture.mjs";
import { afterNextPaint, animationsFinished, pressAndSeeIfTaken, recordKeyDowns } from "../../support/page-signals.mjs";
import { signInAs } from "../../support/sign-in.mjs";

const fx = standInAndBrowserPerFile();

/** A signed-in administrator's page with the dashboard up and the start-up loader gone. */
async function openSignedInPage(viewport = { width: 1280, height: 800 }) {
  const context = await fx.browser.newContext({ viewport });
  await signInAs(context, fx.url, "admin");
  await context.addInitScript(recordKeyDowns);
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  await page.goto(fx.url + "/");
  await page.getByTestId("sidebar").waitFor();
  await page.getByTestId("loader-overlay").and(page.locator("[data-visible=false]")).waitFor();
  return { context, page, errors };
}

const calculators = (page) =>
  page.getByRole("dialog").filter({ has: page.getByRole("heading", { name: "Calculator" }) });

/** Opens the calculator with F1 and waits until its desk calculator is drawn. */
async function openCalculator(page) {
  await page.keyboard.press("F1");
  const calculator = calculators(page);
  await calculator.getByTestId("calculator-display").waitFor();
  return calculator;
}

describe("the F1 calculator", () => {
  it("opens one calculator for F1, however often it is pressed, and none with a modifier", async () => {
    const { context, page, errors } = await openSignedInPage();

    for (const chord of ["Shift+F1", "Control+F1", "Alt+F1"]) {
      assert.equal(await pressAndSeeIfTaken(page, chord), false, `${chord} was taken by a handler`);
      await afterNextPaint(page);
      assert.equal(await page.getByRole("dialog").count(), 0, `${chord} opened a dialog`);
    }

    // A second F1 while the calculator is still loading, and another once it is shown.
    await page.keyboard.press("F1");
    const calculator = await openCalculator(page);
    assert.equal(await pressAndSeeIfTaken(page, "F1"), true, "F1 reached the hotkey");
    await afterNextPaint(page);
    assert.equal(await calculators(page).count(), 1);
    assert.equal(await page.getByRole("dialog").count(), 1);
    assert.deepEqual(
      (await calculator.getByRole("tab").allTextContents()).map((text) => text.trim()),
      ["Basic", "Discount", "GST", "Units", "Mensuration", "Finance", "Number"],
    );

    // Closing settles the modal, so F1 opens a fresh calculator again — once.
    await page.keyboard.press("Escape");
    await calculator.waitFor({ state: "detached" });
    await openCalculator(page);
    assert.equal(await pressAndSeeIfTaken(page, "F1"), true, "F1 reached the hotkey");
    await afterNextPaint(page);
    assert.equal(await calculators(page).count(), 1);

    await calculators(page).getByRole("button", { name: "Close calculator" }).click();
    await calculators(page).waitFor({ state: "detached" });
    await openCalculator(page);
    assert.equal(await calculators(page).count(), 1);

    assert.deepEqual(errors, []);
    await context.close();
  });

  it("works the desk calculator from the keyboard", async () => {
    const { context, page, errors } = await openSignedInPage();
    const calculator = await openCalculator(page);
    const display = calculator.getByTestId("calculator-display");
    const expression = calculator.getByTestId("calculator-expression");

    await page.keyboard.type("12+30");
    await page.keyboard.press("Enter");
    await assertText(display, "42");
    await assertText(expression, /^12\s*\+\s*30\s*=$/);
    const newestTapeEntry = calculator.getByRole("region", { name: "Tape" }).getByRole("listitem").first();
    await assertText(newestTapeEntry, /12\s*\+\s*30\s*=\s*42/);

    // Each sequence starts from a cleared calculator ("Escape" would close the modal, so C is pressed).
    const cases = [
      { keys: "0.1+0.2=", display: "0.3" },
      { keys: "0,5*4=", display: "2" },
      { keys: "6x7=", display: "42" },
      { keys: "200+10%", display: "20" },
      { keys: "200+10%=", display: "220" },
      { keys: "2+3====", display: "14" },
      { keys: "123", press: ["Backspace"], display: "12" },
      { keys: "9+16", press: ["Delete"], display: "0" },
      { keys: "81r", display: "9" },
      { keys: "5/0=", display: "Error", alert: "Cannot divide by zero" },
      { keys: "5/0=7", display: "7" },
    ];
    for (const step of cases) {
      await calculator.getByRole("button", { name: "Clear all" }).click();
      await assertText(display, "0");
      await page.keyboard.type(step.keys);
      for (const key of step.press ?? []) await page.keyboard.press(key);
      await assertText(display, step.display, `after ${step.keys} ${step.press ?? ""}`);
      if (step.alert) await assertText(calculator.getByRole("alert"), step.alert);
    }

    // A clicked key gives up the focus, so Enter afterwards is still "=" and not a second click.
    await calculator.getByRole("button", { name: "Clear all" }).click();
    for (const name of ["7", "Plus", "8"]) await calculator.getByRole("button", { name, exact: true }).click();
    await page.keyboard.press("Enter");
    await assertText(display, "15");
    await assertText(expression, /^7\s*\+\s*8\s*=$/);

    // Typing in another tab's field does not reach the desk calculator.
    await calculator.getByRole("tab", { name: "Discount" }).click();
    const field = calculator.getByRole("textbox").first();
    await field.click();
    await page.keyboard.type("99");
    await calculator.getByRole("tab", { name: "Basic" }).click();
    await assertText(display, "15");

    assert.deepEqual(errors, []);
    await context.close();
  });

  it("draws the modal in the page", async () => {
    const { context, page } = await openSignedInPage({ width: 1440, height: 900 });
    const calculator = await openCalculator(page);
    await page.keyboard.type("12+30");
    await page.keyboard.press("Enter");
    await assertText(calculator.getByTestId("calculator-display"), "42");
    await animationsFinished(calculator);
    await page.screenshot({ path: "/tmp/vornhal-calculator.png" });

    // The dialog sits inside the viewport, at most 60 % of its width on a wide screen.
    const box = await calculator.boundingBox();
    assert.ok(box, "the calculator has no box");
    assert.ok(box.x >= 0 && box.y >= 0 && box.x + box.width <= 1440, `dialog box ${JSON.stringify(box)}`);
    assert.ok(box.width <= 1440 * 0.6 + 1 && box.width > 1440 * 0.4, `dialog width ${box.width}`);
    // The keys fill their columns: keys of one column line up with the same width, whatever their label.
    const keyBox = async (name) => {
      const key = await calculator.getByRole("button", { name, exact: true }).boundingBox();
      assert.ok(key && key.width > 20 && key.height > 20, `${name} is not drawn`);
      assert.ok(key.x >= box.x && key.x + key.width <= box.x + box.width, `${name} spills out of the dialog`);
      return key;
    };
    for (const column of [
      ["Percent", "Clear entry", "7", "Change sign"],
      ["Reciprocal", "Divide", "Minus", "Equals"],
    ]) {
      const boxes = await Promise.all(column.map(keyBox));
      for (const [index, key] of boxes.entries()) {
        const aligned = Math.abs(key.x - boxes[0].x) < 1 && Math.abs(key.width - boxes[0].width) < 1;
        assert.ok(aligned, `${column[index]} is out of line with ${column[0]}`);
      }
    }
    const [first, last] = [await keyBox("Percent"), await keyBox("Reciprocal")];
    const keypad = await calculator.getByRole("button", { name: "Percent" }).locator("xpath=..").boundingBox();
    assert.ok(last.x + last.width - first.x > keypad.width * 0.9, "the keypad keys do not fill their row");

    // The display and the tape stand out from the dialog's background.
    // Colours are compared as drawn pixels, since their CSS spellings differ (oklch, rgb, …).
    const background = (locator) =>
      locator.evaluate((element) => {
        const canvas = document.createElement("canvas");
        canvas.width = canvas.height = 1;
        const drawing = canvas.getContext("2d");
        drawing.fillStyle = getComputedStyle(element).backgroundColor;
        drawing.fillRect(0, 0, 1, 1);
        return Array.from(drawing.getImageData(0, 0, 1, 1).data).join(",");
      });
    const dialogBackground = await background(calculator);
    const panels = [
      calculator.getByTestId("calculator-expression").locator("xpath=.."),
      calculator.getByRole("region", { name: "Tape" }),
    ];
    for (const panel of panels) assert.notEqual(await background(panel), dialogBackground);
    await context.close();
  });
});

const escapeForPattern = (text) => text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");

/** Waits (up to 5 s) until a locator's text equals the string (trimmed) or matches the pattern. */
async function assertText(locator, expected, message) {
  const pattern = typeof expected === "string" ? new RegExp(`^\\s*${escapeForPattern(expected)}\\s*$`) : expected;
  try {
    await locator.filter({ hasText: pattern }).waitFor({ timeout: 5_000 });
  } catch {
    const text = (await locator.textContent({ timeout: 1_000 }).catch(() => "")) ?? "";
    assert.fail(`${message ? message + ": " : ""}expected ${expected}, got "${text.trim()}"`);
  }
}
