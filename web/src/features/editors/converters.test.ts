// @vitest-environment jsdom
import { describe, expect, it, vi } from "vitest";
import { htmlToLexicalState, htmlToRteProState, lexicalStateToHtml, rteProStateToHtml } from "./converters";

type JsonNode = { type: string; children?: JsonNode[]; [key: string]: unknown };

const nodesOf = (json: string): JsonNode[] => {
  const all: JsonNode[] = [];
  const walk = (node: JsonNode) => {
    all.push(node);
    node.children?.forEach(walk);
  };
  walk((JSON.parse(json) as { root: JsonNode }).root);
  return all;
};

const parse = (html: string) => new DOMParser().parseFromString(html, "text/html").body;

describe("Pro converters", () => {
  it("keeps a centred image through HTML and back", () => {
    const state = htmlToRteProState('<div style="text-align:center;"><img src="https://example.com/a.png" alt="Logo" width="120" height="60"></div>');
    const image = nodesOf(state).find((node) => node.type === "rte-pro-image");
    expect(image).toMatchObject({ src: "https://example.com/a.png", alt: "Logo", width: 120, height: 60, alignment: "center", version: 1 });

    const html = rteProStateToHtml(state);
    const wrapper = parse(html).querySelector("div");
    expect(wrapper?.getAttribute("style")).toBe("text-align:center;");
    expect(wrapper?.querySelector("img")?.getAttribute("style")).toBe("display:inline-block;max-width:100%;");
    expect(rteProStateToHtml(htmlToRteProState(html))).toBe(html);
  });

  it.each([
    ["left", "float:left;margin:0 12px 8px 0;max-width:100%;"],
    ["right", "float:right;margin:0 0 8px 12px;max-width:100%;"],
  ])("writes and reads a %s float, lifting the picture out of its paragraph", (alignment, style) => {
    const state = htmlToRteProState(`<p>text <img src="data:image/png;base64,AAAA" style="${style}"></p>`);
    const image = nodesOf(state).find((node) => node.type === "rte-pro-image");
    expect(image).toMatchObject({ alignment, alt: "", width: "inherit", height: "inherit" });
    const img = parse(rteProStateToHtml(state)).querySelector("img");
    expect(img?.getAttribute("style")).toBe(style);
    expect(img?.hasAttribute("width")).toBe(false);
    expect(img?.parentElement?.tagName).toBe("BODY");
    const html = rteProStateToHtml(state);
    expect(rteProStateToHtml(htmlToRteProState(html))).toBe(html);
  });

  it("keeps formats, colours and a link", () => {
    const html = '<p><b>Bold</b> <span style="color: rgb(255, 0, 0); font-size: 20px;">red</span> <a href="https://example.com/x">site</a></p>';
    const state = htmlToRteProState(html);
    const texts = nodesOf(state).filter((node) => node.type === "extended-text");
    expect(texts.map((node) => node.text)).toEqual(["Bold", " ", "red", " ", "site"]);
    expect(texts[2]?.style).toContain("color: rgb(255, 0, 0)");
    expect(texts[2]?.style).toContain("font-size: 20px");
    expect(nodesOf(state).find((node) => node.type === "link")?.url).toBe("https://example.com/x");

    const back = parse(rteProStateToHtml(state));
    expect(back.querySelector("strong, b")?.textContent).toBe("Bold");
    expect(back.querySelector("a")?.getAttribute("href")).toBe("https://example.com/x");
    const red = [...back.querySelectorAll<HTMLElement>("span")].find((span) => span.textContent === "red");
    expect(red?.style.color).toBe("rgb(255, 0, 0)");
  });

  it("drops unsafe links, pictures and style properties from imported HTML", () => {
    const state = htmlToRteProState(
      '<p><a href="javascript:alert(1)">click</a> <a href=" JaVa\tScript:alert(2)">two</a>' +
        '<span style="color: blue; position: fixed; background-image: url(https://evil.example/t.gif)">styled</span></p>' +
        '<img src="javascript:alert(3)"><img src="file:///etc/passwd">',
    );
    const nodes = nodesOf(state);
    expect(nodes.some((node) => node.type === "link")).toBe(false);
    expect(nodes.some((node) => node.type === "rte-pro-image")).toBe(false);
    expect(
      nodes
        .filter((node) => node.type === "extended-text")
        .map((node) => node.text)
        .join(""),
    ).toBe("click twostyled");
    const styled = nodes.find((node) => node.text === "styled");
    expect(styled?.style).toBe("color: blue;");
    expect(rteProStateToHtml(state)).not.toMatch(/javascript|position|url\(/i);
  });

  it("drops an unsafe link or picture that arrives inside state JSON", () => {
    const state = htmlToRteProState('<p><a href="https://ok.example">ok</a></p><img src="https://ok.example/i.png">')
      .replace("https://ok.example/i.png", "javascript:alert(1)")
      .replace('"https://ok.example"', '"javascript:alert(2)"');
    const html = rteProStateToHtml(state);
    expect(html).toContain("ok");
    expect(html).not.toMatch(/javascript|<img|<a /i);
  });
});

describe("compact converters", () => {
  it("round-trips formats, lists and headings", () => {
    const state = htmlToLexicalState("<h2>Terms</h2><ul><li><i>one</i></li><li>two</li></ul><p><u>end</u></p>");
    const types = nodesOf(state).map((node) => node.type);
    expect(types).toEqual(expect.arrayContaining(["heading", "list", "listitem", "text", "paragraph"]));
    const body = parse(lexicalStateToHtml(state));
    expect(body.querySelector("h2")?.textContent).toBe("Terms");
    expect([...body.querySelectorAll("li")].map((li) => li.textContent)).toEqual(["one", "two"]);
    expect(body.querySelector("em, i")?.textContent).toBe("one");
  });

  it("gives the empty string for empty input and for what it cannot read, logging the failure", () => {
    const log = vi.spyOn(console, "error").mockImplementation(() => {});
    expect(lexicalStateToHtml("")).toBe("");
    expect(rteProStateToHtml("   ")).toBe("");
    expect(htmlToLexicalState("")).toBe("");
    expect(log).not.toHaveBeenCalled();
    expect(lexicalStateToHtml("{not json")).toBe("");
    expect(log).toHaveBeenCalledWith("Failed to convert editor state to HTML:", expect.anything());
    expect(rteProStateToHtml('{"root":{"type":"nope"}}')).toBe("");
    expect(log).toHaveBeenCalledWith("Failed to convert RTE-Pro state to HTML:", expect.anything());
    log.mockRestore();
  });
});
