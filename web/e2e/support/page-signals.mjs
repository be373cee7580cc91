// Signals a test waits on before it looks for something that must not have happened.

/** Resolves once the page has drawn a frame after everything it was asked to do so far. */
export async function afterNextPaint(page) {
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
}

/**
 * Resolves once every timed animation on the element and its descendants has finished
 * (scroll-driven ones follow the scroll position and never finish).
 */
export async function animationsFinished(locator) {
  await locator.evaluate((element) =>
    Promise.all(
      element
        .getAnimations({ subtree: true })
        .filter((animation) => animation.timeline === document.timeline && animation.effect?.getComputedTiming().endTime !== Infinity)
        .map((animation) => animation.finished),
    ),
  );
}

/** Init script: keeps every key press the page receives, so a test can read whether a handler took it. */
export function recordKeyDowns() {
  window.__keyDowns = [];
  window.addEventListener("keydown", (event) => window.__keyDowns.push(event), { capture: true });
}

/**
 * Presses a key (or chord) on a page set up with `recordKeyDowns` and answers, once the page has
 * dispatched it, whether one of its handlers took the key (called preventDefault).
 */
export async function pressAndSeeIfTaken(page, chord) {
  const key = chord.split("+").at(-1);
  const before = await page.evaluate((name) => window.__keyDowns.filter((event) => event.key === name).length, key);
  await page.keyboard.press(chord);
  await page.waitForFunction(([name, count]) => window.__keyDowns.filter((event) => event.key === name).length > count, [key, before]);
  return page.evaluate((name) => window.__keyDowns.findLast((event) => event.key === name).defaultPrevented, key);
}
