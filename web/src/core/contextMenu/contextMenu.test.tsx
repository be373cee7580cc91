import { fireEvent, render, screen, waitFor } from "@testing-library/react";
import { useState } from "react";
import { AppContextMenuScope } from "./AppContextMenuScope";
import { contextMenuRegistry, itemsForTarget, type RegistryEntry } from "./contextMenuRegistry";
import { startMenuState, type MenuState } from "./contextMenuTypes";
import { wordAround } from "./findClickedWord";
import { buildMenuGroups, type MenuActions } from "./menuEntries";
import { checkSpelling, setSpellWorkerFactoryForTests } from "./spellCheckClient";

/** A worker stand-in that answers from a table and records every word asked. */
function fakeWorker(answers: Record<string, string[]>) {
  const asked: string[] = [];
  const listeners: Array<(event: MessageEvent) => void> = [];
  const worker = {
    postMessage: (request: { id: string; word: string }) => {
      asked.push(request.word);
      const suggestions = answers[request.word];
      queueMicrotask(() =>
        listeners.forEach((listener) => listener({ data: { id: request.id, ok: !suggestions, suggestions: suggestions ?? [] } } as MessageEvent)),
      );
    },
    addEventListener: (type: string, listener: (event: MessageEvent) => void) => {
      if (type === "message") listeners.push(listener);
    },
  };
  setSpellWorkerFactoryForTests(() => worker as unknown as Worker);
  return asked;
}

const noActions: MenuActions = {
  replaceWord: () => {},
  copy: () => {},
  cut: () => {},
  paste: () => {},
  selectAll: () => {},
  back: () => {},
  forward: () => {},
  reload: () => {},
};

const labels = (groups: ReturnType<typeof buildMenuGroups>) => groups.map((group) => group.map((entry) => entry.label));

describe("context menu registry", () => {
  it("puts the outer subtree's items before the inner ones", () => {
    const card = document.createElement("section");
    const row = document.createElement("div");
    const cell = document.createElement("span");
    card.append(row);
    row.append(cell);
    const entries: RegistryEntry[] = [
      { element: row, items: [{ label: "Open row" }] },
      { element: card, items: [{ label: "Refresh card" }, { label: "Export" }] },
      { element: document.createElement("aside"), items: [{ label: "Elsewhere" }] },
    ];
    expect(itemsForTarget(cell, entries).map((item) => item.label)).toEqual(["Refresh card", "Export", "Open row"]);
  });
});

describe("spelling", () => {
  it("calls a 20-letter word misspelled without asking the worker", async () => {
    const asked = fakeWorker({});
    await expect(checkSpelling("abcdefghijklmnopqrst")).resolves.toEqual({ status: "misspelled", suggestions: [], tooLong: true });
    expect(asked).toEqual([]);
  });

  it.each([
    ["hello wrld", 8, { word: "wrld", start: 6, end: 10 }],
    ["don't stop", 2, { word: "don't", start: 0, end: 5 }],
    ["naïve café", 10, { word: "café", start: 6, end: 10 }],
    ["a  b", 2, null],
  ])("finds the word around the caret in %j at %i", (text, offset, word) => {
    expect(wordAround(text, offset)).toEqual(word);
  });
});

describe("menu groups", () => {
  const state = (patch: Partial<MenuState>): MenuState => ({ ...startMenuState, ...patch });

  it("offers only navigation, after registered items, on plain text", () => {
    const groups = buildMenuGroups({
      state: state({}),
      registered: [{ label: "Row action" }],
      pageSelection: "",
      historyLength: 1,
      actions: noActions,
    });
    expect(labels(groups)).toEqual([["Row action"], ["Back", "Forward", "Reload"]]);
    expect(groups[1]![0]!.disabled).toBe(true);
  });

  it("gives a two-word selection in a text area the clipboard items and no spelling group", () => {
    const clicked = { word: "two words", range: null, inputEl: null, inputStart: 0, inputEnd: 9 };
    const groups = buildMenuGroups({
      state: state({ kind: "textarea", clicked }),
      registered: [],
      pageSelection: "",
      historyLength: 3,
      actions: noActions,
    });
    expect(labels(groups)).toEqual([
      ["Copy", "Cut", "Paste", "Select All"],
      ["Back", "Forward", "Reload"],
    ]);
  });

  it("shows a too long word cut to 14 characters, disabled", () => {
    const clicked = { word: "abcdefghijklmnopqrst", range: null, inputEl: null, inputStart: 0, inputEnd: 20 };
    const [spelling] = buildMenuGroups({
      state: state({ kind: "input", clicked, spellStatus: "misspelled", tooLong: true }),
      registered: [],
      pageSelection: "",
      historyLength: 1,
      actions: noActions,
    });
    expect(spelling).toEqual([expect.objectContaining({ label: "abcdefghijklmn…", badge: "misspelled", disabled: true })]);
  });
});

describe("AppContextMenuScope", () => {
  beforeEach(() => {
    document.body.innerHTML = '<div id="context-menu"></div>';
    contextMenuRegistry.clear();
  });

  function Field({ onValue }: { onValue: (value: string) => void }) {
    const [value, setValue] = useState("we recieve goods");
    return (
      <input
        aria-label="Note"
        value={value}
        onChange={(event) => {
          setValue(event.target.value);
          onValue(event.target.value);
        }}
      />
    );
  }

  it("replaces a misspelled word with a chosen suggestion through the field's change handler", async () => {
    const asked = fakeWorker({ recieve: ["receive", "relieve", "reprieve", "receiver", "recede"] });
    const onValue = vi.fn();
    render(
      <AppContextMenuScope>
        <Field onValue={onValue} />
      </AppContextMenuScope>,
      { container: document.body.appendChild(document.createElement("div")) },
    );
    const input = screen.getByLabelText<HTMLInputElement>("Note");
    input.focus();
    input.setSelectionRange(5, 5);
    fireEvent.contextMenu(input, { clientX: 10, clientY: 10 });

    // the popup's module loads with the first right-click
    const word = await screen.findByRole("menuitem", { name: /recieve/ }, { timeout: 10_000 });
    // the warm-up (its own word, on an idle page) may or may not have come by now
    expect(asked.filter((entry) => entry !== "the")).toEqual(["recieve"]);
    fireEvent.mouseEnter(word.parentElement!);
    const suggestions = screen.getAllByRole("menuitem").filter((item) => /^re/.test(item.textContent ?? "") && item !== word);
    expect(suggestions).toHaveLength(5);
    fireEvent.click(screen.getByRole("menuitem", { name: "receive" }));
    await waitFor(() => expect(onValue).toHaveBeenCalledWith("we receive goods"));
    expect(input.selectionStart).toBe("we receive".length);
    await waitFor(() => expect(screen.queryByRole("menu")).toBeNull());
  });

  it("keeps a password field's text secret: no word asked or shown, no Copy or Cut", async () => {
    const asked = fakeWorker({});
    render(
      <AppContextMenuScope>
        <input aria-label="Password" type="password" defaultValue="hunter2secret" />
      </AppContextMenuScope>,
      { container: document.body.appendChild(document.createElement("div")) },
    );
    const input = screen.getByLabelText<HTMLInputElement>("Password");
    input.focus();
    input.setSelectionRange(0, input.value.length);
    fireEvent.contextMenu(input, { clientX: 10, clientY: 10 });

    // the popup's module loads with the first right-click
    await screen.findByRole("menuitem", { name: /^Paste/ }, { timeout: 10_000 });
    const offered = screen.getAllByRole("menuitem").map((item) => item.textContent ?? "");
    expect(offered.map((text) => text.replace(/⌘.$/, ""))).toEqual(["Paste", "Select All", "Back", "Forward", "Reload"]);
    expect(offered.join(" ")).not.toContain("hunter2");
    // only the warm-up's own word (on an idle page) may have reached the checker
    expect(asked.filter((entry) => entry !== "the")).toEqual([]);
  });
});
