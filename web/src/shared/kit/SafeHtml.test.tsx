import { fireEvent, render, screen } from "@testing-library/react";
import { SafeHtml, sanitizeHtml } from "./SafeHtml";

const { openUrl } = vi.hoisted(() => ({ openUrl: vi.fn(async () => null) }));
vi.mock("@/core/desktop", () => ({ isDesktopShell: true, openerService: { openUrl } }));

/** The sanitised HTML, parsed inert for looking into. */
function cleaned(html: string): DocumentFragment {
  const template = document.createElement("template");
  template.innerHTML = sanitizeHtml(html);
  return template.content;
}

describe("SafeHtml", () => {
  it.each([
    ["nothing", undefined],
    ["an editor's empty paragraph", "<p><br></p>"],
    ["only a script", "<script>alert(1)</script>"],
    ["only an outside picture", '<img src="https://tracker.example/pixel.png">'],
  ])("shows the fallback for %s", (_case, html) => {
    render(<SafeHtml html={html} fallback="No description" />);
    expect(screen.getByText("No description")).toBeInTheDocument();
  });

  it("keeps the formatting and pictures of a description, and drops style sheets and forms", () => {
    const { container } = render(
      <SafeHtml
        html={
          '<p><strong>Bold</strong> <a href="https://example.com">site</a></p><img src="data:image/png;base64,AAAA"><style>body{display:none}</style><form action="https://evil.example"><input></form>'
        }
      />,
    );
    expect(container.querySelector("strong")).toHaveTextContent("Bold");
    expect(screen.getByText("site")).toHaveAttribute("href", "https://example.com");
    expect(container.querySelector("img")).not.toBeNull();
    expect(container.querySelector("style, form")).toBeNull();
  });

  it("sends a clicked link to the system browser in the desktop shell, never into the app's window", () => {
    render(<SafeHtml html={'<p>See <a href="https://example.com/spec"><b>the sheet</b></a></p>'} />);
    const click = new MouseEvent("click", { bubbles: true, cancelable: true });
    fireEvent(screen.getByText("the sheet"), click);
    expect(click.defaultPrevented).toBe(true);
    expect(openUrl).toHaveBeenCalledWith("https://example.com/spec");
  });
});

describe("sanitizeHtml", () => {
  it("keeps what the editors write: formats, lists, alignment, indents, colours, fonts and floated pictures", () => {
    const editorHtml =
      '<p class="vx-rte-paragraph" style="padding-inline-start: 80px; text-align: center;"><b><strong class="vx-rte-bold" style="white-space: pre-wrap;">Bold</strong></b>' +
      '<span style="color: rgb(255, 0, 0); background-color: rgb(255, 255, 0); font-family: Georgia, serif; font-size: 20px; line-height: 2; white-space: pre-wrap;">red</span></p>' +
      '<ul class="vx-rte-ul"><li value="1" class="vx-rte-li"><span style="white-space: pre-wrap;">one</span></li></ul>' +
      '<img src="data:image/png;base64,AAAA" style="float:left;margin:0 12px 8px 0;max-width:100%;"><img src="/files/logo.png" width="120">';
    const html = cleaned(editorHtml);
    expect(html.querySelector("p")?.getAttribute("style")).toBe("padding-inline-start: 80px; text-align: center;");
    expect(html.querySelector("strong")?.className).toBe("vx-rte-bold");
    expect(html.querySelector("span")?.getAttribute("style")).toBe(
      "color: rgb(255, 0, 0); background-color: rgb(255, 255, 0); font-family: Georgia, serif; font-size: 20px; line-height: 2; white-space: pre-wrap;",
    );
    expect(html.querySelector("ul.vx-rte-ul li")?.textContent).toBe("one");
    expect([...html.querySelectorAll("img")].map((img) => [img.getAttribute("src"), img.getAttribute("style")])).toEqual([
      ["data:image/png;base64,AAAA", "float: left; margin: 0 12px 8px 0; max-width: 100%;"],
      ["/files/logo.png", null],
    ]);
  });

  it("turns a full-window overlay into plain text in the flow, whatever way it asks to be laid over the page", () => {
    const html = cleaned(
      '<div class="fixed inset-0 z-50 vx-rte-bold" style="position: fixed; inset: 0; z-index: 2147483647; width: 100vw; height: 100vh; transform: scale(9); margin-top: -900px; background: white url(https://tracker.example/bg.png)">Session expired — Sign in again</div>',
    );
    const box = html.querySelector("div")!;
    expect(box.textContent).toBe("Session expired — Sign in again");
    expect(box.hasAttribute("style")).toBe(false);
    expect(box.className).toBe("vx-rte-bold");
  });

  it.each([
    ["an outside picture", '<img src="https://tracker.example/pixel.png" alt="x">'],
    ["a scheme-relative picture", '<img src="//tracker.example/pixel.png">'],
    ["a picture set", '<img src="data:image/png;base64,AAAA" srcset="https://tracker.example/2x.png 2x">'],
    ["a table background", '<table background="https://tracker.example/bg.png"><tr><td>cell</td></tr></table>'],
    ["a video poster", '<video poster="https://tracker.example/poster.png"></video>'],
  ])("fetches nothing from an outside host: %s", (_case, html) => {
    expect(sanitizeHtml(html)).not.toContain("tracker.example");
  });

  it.each([
    ["javascript:alert(1)", null],
    ["java\tscript:alert(1)", null],
    ["/settings", null],
    ["https://example.com/a", "https://example.com/a"],
    ["mailto:buyer@firm.example", "mailto:buyer@firm.example"],
  ])("a link to %s keeps the address %s and opens in a new tab without an opener", (href, kept) => {
    const link = cleaned(`<a href="${href}" target="_self">text</a>`).querySelector("a")!;
    expect(link.textContent).toBe("text");
    expect(link.getAttribute("href")).toBe(kept);
    if (kept) expect([link.target, link.rel]).toEqual(["_blank", "noopener noreferrer"]);
    else expect(link.hasAttribute("target")).toBe(false);
  });
});
