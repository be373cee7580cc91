import { act, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { closeAllModals } from "@/core/modals";
import { renderWithModalStack } from "@/core/modals/modalTestHarness";
import { installFakeBridge, removeFakeBridge } from "@/core/desktop/fakeBridge.testing";
import { formatPlaybackTime } from "./AudioPlayer";
import { FileView } from "./FileViews";
import { FileViewerHost } from "./FileViewerHost";
import { sourceFrom, viewKindOf, type FileViewerSource } from "./fileSource";
import { fileViewer, openInFileViewer } from "./fileViewerStore";
import { isOpenableExtension, openExternally, sanitisedExtension } from "./openExternally";

const saveFile = vi.hoisted(() => vi.fn(async () => {}));
vi.mock("@/shared/kit/saveFile", () => ({ saveFile }));

// PDF.js itself draws only in a real web view (the desktop end-to-end test shows that); here it
// reads a document of `pages` pages, or refuses it as broken.
const pdfFile = vi.hoisted(() => ({ pages: 1, broken: false }));
vi.mock("pdfjs-dist", () => ({
  GlobalWorkerOptions: {},
  getDocument: () => ({
    promise: pdfFile.broken
      ? Promise.reject(new Error("Invalid PDF structure."))
      : Promise.resolve({
          numPages: pdfFile.pages,
          getPage: async () => ({
            getViewport: ({ scale }: { scale: number }) => ({ width: 612 * scale, height: 792 * scale }),
            render: () => ({ promise: Promise.resolve() }),
          }),
        }),
    destroy: async () => {},
  }),
}));

beforeAll(() => {
  URL.createObjectURL ??= () => "";
  URL.revokeObjectURL ??= () => {};
});
beforeEach(() => {
  vi.spyOn(URL, "createObjectURL").mockReturnValue("blob:http://localhost/abc");
  vi.spyOn(URL, "revokeObjectURL").mockImplementation(() => {});
  saveFile.mockClear();
});
afterEach(() => {
  act(() => {
    fileViewer.getState().close();
    closeAllModals();
  });
  removeFakeBridge();
  vi.restoreAllMocks();
  vi.unstubAllGlobals();
});

const pdf = "JVBERi0xLjQK";

describe("sourceFrom", () => {
  it.each<[string, string | File, Partial<FileViewerSource>]>([
    ["a data URL → base64 after the first comma", `data:application/pdf;base64,${pdf}`, { type: "base64", data: pdf, mimeType: "application/pdf" }],
    ["a path → address", "/files/a.pdf", { type: "url", data: "/files/a.pdf" }],
    ["an http address", "https://x.test/a.pdf", { type: "url" }],
    ["a blob address", "blob:http://localhost/1", { type: "url" }],
    ["bare base64 text", pdf, { type: "base64", data: pdf }],
    ["base64 head with blanks", "JVBE Ri0x\nLjQK", { type: "base64" }],
    ["text with other characters", "files/a-b.pdf", { type: "url" }],
  ])("%s", (_, input, expected) => {
    expect(sourceFrom(input)).toMatchObject(expected);
  });

  it("wraps a File", () => {
    const file = new File(["x"], "a.png", { type: "image/png" });
    expect(sourceFrom(file)).toEqual({ type: "file", data: file });
  });
});

describe("viewKindOf", () => {
  it.each<[string, FileViewerSource, string]>([
    ["base64 without type is a PDF", { type: "base64", data: pdf }, "pdf"],
    ["an image blob", { type: "blob", data: new Blob(["x"], { type: "image/png" }) }, "image"],
    ["an audio base64", { type: "base64", data: pdf, mimeType: "audio/mpeg" }, "audio"],
    ["a file without type", { type: "file", data: new File(["x"], "a") }, "other"],
    ["an archive blob", { type: "blob", data: new Blob(["x"]), mimeType: "application/zip" }, "other"],
    ["an address", { type: "url", data: "https://x.test/a" }, "document"],
    ["an HTML blob", { type: "blob", data: new Blob(["<script>"], { type: "text/html" }) }, "sandboxed"],
    ["an SVG file", { type: "file", data: new File(["<svg/>"], "a.svg", { type: "image/svg+xml" }) }, "sandboxed"],
    ["an XHTML base64", { type: "base64", data: pdf, mimeType: "application/xhtml+xml" }, "sandboxed"],
    ["an address of an HTML page", { type: "url", data: "/files/page.HTML?x=1" }, "sandboxed"],
    ["an address named as SVG", { type: "url", data: "blob:http://localhost/1", filename: "logo.svg" }, "sandboxed"],
    ["an XSL blob (script through XSLT)", { type: "blob", data: new Blob(["<x/>"]), mimeType: "text/xsl" }, "other"],
    ["an image type that is not a raster", { type: "blob", data: new Blob(["x"]), mimeType: "image/x-unknown" }, "other"],
  ])("%s", (_, source, kind) => {
    expect(viewKindOf(source)).toBe(kind);
  });
});

describe("sanitisedExtension and the allow-list", () => {
  it.each([
    ["report.PDF", "pdf"],
    ["archive.tar.gz", "gz"],
    ["noextension", "bin"],
    ["trailing.", "bin"],
    ["evil.ex e", "bin"],
    ["../../x.sh/..", "bin"],
    ["long.abcdefghi", "bin"],
    ["eight.abcdefgh", "abcdefgh"],
    ["bad.p\u00e9f", "bin"],
  ])("%s → %s", (name, extension) => {
    expect(sanitisedExtension(name)).toBe(extension);
  });

  it.each([
    "exe",
    "MSI",
    "bat",
    "cmd",
    "scr",
    "ps1",
    "vbs",
    "js",
    "jar",
    "sh",
    "app",
    "dmg",
    "deb",
    "html",
    "svg",
    "xsl",
    "xml",
    "docm",
    "bin",
    "zip",
    "desktop",
    "lnk",
  ])("refuses %s", (extension) => expect(isOpenableExtension(extension)).toBe(false));
  it.each(["pdf", "PNG", "mp3", "docx", "xlsx", "csv"])("allows %s", (extension) => expect(isOpenableExtension(extension)).toBe(true));
});

describe("openExternally", () => {
  function stubFetch(blob: Blob) {
    vi.stubGlobal(
      "fetch",
      vi.fn(async () => ({ blob: async () => blob })),
    );
  }

  it("writes a blob to the temporary directory under a sanitised name and opens it", async () => {
    const bridge = installFakeBridge({
      "plugin:path|resolve_directory": () => "/tmp",
      "plugin:fs|write_file": () => null,
      "plugin:opener|open_path": () => null,
    });
    stubFetch(new Blob([new Uint8Array([37, 80, 68, 70])], { type: "application/pdf" }));
    await openExternally("blob:http://localhost/1", "document.pdf");
    const [write] = bridge.argsOf("plugin:fs|write_file");
    expect(write).toMatchObject({ data: "JVBERg==" });
    expect(write!.path).toMatch(/^\/tmp\/preview-[0-9a-f-]{36}\.pdf$/);
    expect(bridge.argsOf("plugin:opener|open_path")).toEqual([{ path: write!.path }]);
  });

  it("saves a script type instead of handing it to the system", async () => {
    const bridge = installFakeBridge({});
    const blob = new Blob(["echo"], { type: "text/x-sh" });
    stubFetch(blob);
    await openExternally("blob:http://localhost/1", "run.sh");
    expect(bridge.commands()).toEqual([]);
    expect(saveFile).toHaveBeenCalledWith(blob, "run.sh", "text/x-sh");
  });

  it("opens web addresses in the browser and rejects other schemes", async () => {
    const bridge = installFakeBridge({ "plugin:opener|open_url": () => null });
    await openExternally("https://x.test/a.pdf", "a.pdf");
    expect(bridge.argsOf("plugin:opener|open_url")).toEqual([{ url: "https://x.test/a.pdf" }]);
    await expect(openExternally("file:///etc/passwd", "x")).rejects.toThrow();
    await expect(openExternally("javascript:alert(1)", "x")).rejects.toThrow();
    expect(bridge.argsOf("plugin:opener|open_url")).toHaveLength(1);
  });
});

describe("fileViewer store", () => {
  it("in a browser opens a new tab and stays closed", () => {
    const open = vi.spyOn(window, "open").mockReturnValue(null);
    fileViewer.getState().open({ type: "base64", data: pdf });
    expect(open).toHaveBeenCalledWith("blob:http://localhost/abc", "_blank", "noopener,noreferrer");
    expect(fileViewer.getState()).toMatchObject({ isOpen: false, source: null });
  });

  it("in a browser saves HTML instead of rendering it in the client's origin", () => {
    const open = vi.spyOn(window, "open").mockReturnValue(null);
    fileViewer.getState().open({ type: "blob", data: new Blob(["<script>"], { type: "text/html" }), filename: "x.html" });
    expect(open).not.toHaveBeenCalled();
    expect(saveFile).toHaveBeenCalledOnce();
  });

  it.each<[string, FileViewerSource]>([
    ["an XSL blob named as a PDF", { type: "blob", data: new Blob(["<x/>"]), mimeType: "text/xsl", filename: "price-list.pdf" }],
    ["plain bytes", { type: "blob", data: new Blob(["x"]), mimeType: "application/octet-stream", filename: "a.pdf" }],
    ["a text file", { type: "file", data: new File(["x"], "notes.txt", { type: "text/plain" }) }],
  ])("in a browser saves %s instead of opening it as a page of our origin", (_, source) => {
    const open = vi.spyOn(window, "open").mockReturnValue(null);
    fileViewer.getState().open(source);
    expect(open).not.toHaveBeenCalled();
    expect(saveFile).toHaveBeenCalledOnce();
  });

  it("in a browser opens another site's address in a tab, but reads an address of our origin as a file", async () => {
    const open = vi.spyOn(window, "open").mockReturnValue(null);
    vi.stubGlobal(
      "fetch",
      vi.fn(async () => ({ blob: async () => new Blob(["<x/>"], { type: "text/xsl" }) })),
    );
    fileViewer.getState().open({ type: "url", data: "https://other.test/page" });
    expect(open).toHaveBeenCalledWith("https://other.test/page", "_blank", "noopener,noreferrer");
    fileViewer.getState().open({ type: "url", data: "/files/page", filename: "page" });
    await waitFor(() => expect(saveFile).toHaveBeenCalledOnce());
    expect(open).toHaveBeenCalledOnce();
  });

  it("in the desktop application stores the source, and close clears it", () => {
    installFakeBridge();
    openInFileViewer("/files/a.pdf");
    expect(fileViewer.getState()).toMatchObject({ isOpen: true, source: { type: "url", data: "/files/a.pdf" } });
    fileViewer.getState().close();
    expect(fileViewer.getState()).toMatchObject({ isOpen: false, source: null });
  });
});

describe("FileViewerHost", () => {
  beforeEach(() => installFakeBridge());

  it("shows a data URL PDF in the bundled viewer (no frame) with Open Externally, and Escape closes the store", async () => {
    vi.stubGlobal(
      "fetch",
      vi.fn(async () => new Response(new Uint8Array([37, 80, 68, 70]))),
    );
    renderWithModalStack("/dashboard", <FileViewerHost />);
    act(() => openInFileViewer(`data:application/pdf;base64,${pdf}`));
    await waitFor(() => expect(screen.getByTestId("pdf-view")).toHaveAttribute("data-status", "ready"));
    expect(fetch).toHaveBeenCalledWith("blob:http://localhost/abc");
    expect(screen.getByRole("img", { name: "Page 1 of 1" })).toBeInTheDocument();
    expect(document.querySelector("iframe")).toBeNull();
    expect(screen.getByRole("button", { name: /Open Externally/ })).toBeInTheDocument();
    fireEvent.keyDown(window, { key: "Escape" });
    await waitFor(() => expect(fileViewer.getState().isOpen).toBe(false), { timeout: 2000 });
    expect(URL.revokeObjectURL).toHaveBeenCalledWith("blob:http://localhost/abc");
  });

  it("shows SVG only in a sandboxed frame without same-origin or scripts", async () => {
    renderWithModalStack("/dashboard", <FileViewerHost />);
    act(() => fileViewer.getState().open({ type: "file", data: new File(["<svg onload=alert(1)/>"], "a.svg", { type: "image/svg+xml" }) }));
    const frame = await screen.findByTestId("sandboxed-frame");
    expect(frame.getAttribute("sandbox")).toBe("");
    expect(screen.queryByRole("img")).not.toBeInTheDocument();
    expect(screen.queryByRole("button", { name: /Open Externally/ })).not.toBeInTheDocument();
  });

  it("shows an address only in a frame without scripts or our origin", async () => {
    renderWithModalStack("/dashboard", <FileViewerHost />);
    act(() => openInFileViewer("https://other.test/page"));
    const frame = await screen.findByTestId("document-frame");
    expect(frame.getAttribute("sandbox")).toBe("");
  });

  it("saves a file of a kind without a safe view rather than framing it", async () => {
    renderWithModalStack("/dashboard", <FileViewerHost />);
    const file = new File(["<x/>"], "price-list.pdf", { type: "text/xsl" });
    act(() => fileViewer.getState().open({ type: "file", data: file }));
    await waitFor(() => expect(saveFile).toHaveBeenCalledWith(file, "price-list.pdf", "text/xsl"));
    expect(document.querySelector("iframe")).toBeNull();
    expect(fileViewer.getState().isOpen).toBe(false);
  });

  it("saves an archive blob instead of showing it and does not stay open", async () => {
    renderWithModalStack("/dashboard", <FileViewerHost />);
    const blob = new Blob(["PK"], { type: "application/zip" });
    act(() => fileViewer.getState().open({ type: "blob", data: blob, filename: "a.zip" }));
    await waitFor(() => expect(saveFile).toHaveBeenCalledWith(blob, "a.zip", "application/zip"));
    expect(fileViewer.getState().isOpen).toBe(false);
    expect(screen.queryByTestId("document-frame")).not.toBeInTheDocument();
  });
});

describe("views", () => {
  it.each([
    ["draws every page of a document", { pages: 3, broken: false }, ["Page 1 of 3", "Page 2 of 3", "Page 3 of 3"], false],
    ["says so when a document cannot be read", { pages: 1, broken: true }, [], true],
  ])("PDF: %s", async (_case, file, pageNames, failed) => {
    Object.assign(pdfFile, file);
    vi.spyOn(console, "error").mockImplementation(() => {});
    vi.stubGlobal(
      "fetch",
      vi.fn(async () => new Response(new Uint8Array([37, 80, 68, 70]))),
    );
    render(<FileView kind="pdf" address="blob:x" filename="a.pdf" />);
    await waitFor(() => expect(screen.getByTestId("pdf-view")).toHaveAttribute("data-status", failed ? "failed" : "ready"));
    await waitFor(() => expect(screen.queryAllByRole("img").map((page) => page.getAttribute("aria-label"))).toEqual(pageNames));
    expect(screen.queryByText(/could not be shown/) !== null).toBe(failed);
    Object.assign(pdfFile, { pages: 1, broken: false });
  });

  it("shows an image contained with the file name as alternative text, else Preview", () => {
    const { rerender } = render(<FileView kind="image" address="blob:x" filename="scan.png" />);
    expect(screen.getByRole("img", { name: "scan.png" })).toHaveClass("object-contain");
    rerender(<FileView kind="image" address="blob:x" />);
    expect(screen.getByRole("img", { name: "Preview" })).toBeInTheDocument();
  });

  it("shows the audio player without Open Externally", () => {
    render(<FileView kind="audio" address="blob:x" />);
    expect(screen.getByText("Audio")).toBeInTheDocument();
    expect(screen.queryByRole("button", { name: /Open Externally/ })).not.toBeInTheDocument();
  });

  it.each([
    [125.4, "2:05"],
    [0, "0:00"],
    [59.99, "0:59"],
    [Number.NaN, "0:00"],
    [Infinity, "0:00"],
    [-3, "0:00"],
    [3600, "60:00"],
  ])("formats %s s as %s", (seconds, text) => {
    expect(formatPlaybackTime(seconds)).toBe(text);
  });
});
