import { act, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { currentUserStore, setCurrentUser } from "@/core/session";
import { saveFile, showToast } from "@/shared/kit";
import type { LabelLocation } from "./labelLocation";
import { loadGreyLogo } from "./loadGreyLogo";
import { QrLabelModal } from "./QrLabelModal";

const renderQrCode = vi.fn();
const renderQrPngBytes = vi.fn();
const buildLabelSheetPdf = vi.fn();
const LABEL_FONT = { bold: new Uint8Array([0, 1, 0, 0]) };

vi.mock("@/shared/kit", async (original) => ({ ...(await original<typeof import("@/shared/kit")>()), saveFile: vi.fn(), showToast: vi.fn() }));
vi.mock("./loadGreyLogo", () => ({ loadGreyLogo: vi.fn() }));
vi.mock("./qrLabelLibraries", () => ({
  loadQrCodeImages: async () => ({ renderQrCode, renderQrPngBytes }),
  loadLabelSheetPdf: async () => ({ buildLabelSheetPdf }),
  loadLabelFont: async () => LABEL_FONT,
}));

const FIRM = "65a1c0de00000000000000f1";
const rack = (name: string, _id = `id-${name}`): LabelLocation => ({ _id, name, locationType: "rack", parentName: "Room 1" });
const LOGO = "data:image/png;base64,TE9HTw==";

beforeEach(() => {
  vi.clearAllMocks();
  vi.mocked(loadGreyLogo).mockResolvedValue(LOGO);
  renderQrCode.mockImplementation(
    async (_payload: string, _size: number, _logo: string | undefined, format: string) => new Blob(["x"], { type: `image/${format}` }),
  );
  renderQrPngBytes.mockResolvedValue(new Uint8Array([1]));
  buildLabelSheetPdf.mockResolvedValue(new ArrayBuffer(4));
  setCurrentUser({ _id: "u1", username: "admin", firmId: FIRM });
  URL.createObjectURL = vi.fn(() => "blob:preview");
  URL.revokeObjectURL = vi.fn();
});
afterEach(() => currentUserStore.getState().clearUser());

const show = (locations: LabelLocation[]) => render(<QrLabelModal locations={locations} res={vi.fn()} />);
const button = (name: string) => screen.getByRole("button", { name });
const payloadOf = (call: unknown[]) => JSON.parse(call[0] as string);

describe("QrLabelModal", () => {
  it("heads one location with its type and name, and draws its preview with the logo once that has loaded", async () => {
    show([rack("A-1")]);
    expect(screen.getByRole("heading", { name: "Generate QR Code" })).toBeInTheDocument();
    expect(screen.getByText("Rack: A-1")).toBeInTheDocument();
    expect(await screen.findByRole("img", { name: "QR code of A-1" })).toHaveAttribute("src", "blob:preview");
    const [payload, size, logo, format] = renderQrCode.mock.calls[0]!;
    expect(JSON.parse(payload)).toMatchObject({ t: "inv", d: { f: FIRM, t: "ra", i: "id-A-1" } });
    expect([size, logo, format]).toEqual([192, LOGO, "png"]);
  });

  it("counts several locations and previews the first", async () => {
    show([rack("A-1"), rack("A-2"), rack("A-3")]);
    expect(screen.getByRole("heading", { name: "Generate 3 QR Codes" })).toBeInTheDocument();
    expect(screen.getByText("+2 more")).toBeInTheDocument();
    expect(await screen.findByRole("img", { name: "QR code of A-1" })).toBeInTheDocument();
  });

  it("draws without a logo when none could be loaded", async () => {
    vi.mocked(loadGreyLogo).mockResolvedValue(undefined);
    show([rack("A-1")]);
    await screen.findByRole("img", { name: "QR code of A-1" });
    expect(renderQrCode.mock.calls[0]![2]).toBeUndefined();
  });

  it("saves the finished PNG at 300 dots an inch and the SVG at 96, under safe names", async () => {
    show([rack("Bay 3/A:1")]);
    await waitFor(() => expect(button("PNG")).toBeEnabled());
    fireEvent.click(button("PNG"));
    await waitFor(() => expect(saveFile).toHaveBeenCalledTimes(1));
    expect(vi.mocked(saveFile).mock.calls[0]!.slice(1)).toEqual(["rack-Bay 3_A_1-qr.png", "image/png"]);
    // The preview may draw again while the file is made, so look for the file's own drawing among the calls.
    const drawings = () => renderQrCode.mock.calls.map((call) => call.slice(1));
    expect(drawings()).toContainEqual([600, LOGO, "png"]);

    await waitFor(() => expect(button("SVG")).toBeEnabled());
    fireEvent.click(button("SVG"));
    await waitFor(() => expect(saveFile).toHaveBeenCalledTimes(2));
    expect(vi.mocked(saveFile).mock.calls[1]!.slice(1)).toEqual(["rack-Bay 3_A_1-qr.svg", "image/svg+xml"]);
    expect(drawings()).toContainEqual([192, LOGO, "svg"]);
  });

  it("makes a PDF sheet of every location on the chosen paper and saves bulk racks as racks-qr-bulk.pdf", async () => {
    const locations = [rack("A-1"), rack("A-2")];
    show(locations);
    fireEvent.change(screen.getByLabelText("Paper Size (PDF)"), { target: { value: "letter" } });
    fireEvent.click(button("Larger"));
    await waitFor(() => expect(button("PDF")).toBeEnabled());
    fireEvent.click(button("PDF"));
    await waitFor(() => expect(saveFile).toHaveBeenCalled());
    const [blob, name, type] = vi.mocked(saveFile).mock.calls[0]!;
    expect([name, type, (blob as Blob).type]).toEqual(["racks-qr-bulk.pdf", "application/pdf", "application/pdf"]);
    const input = buildLabelSheetPdf.mock.calls[0]![0];
    expect(input).toMatchObject({ locations, sizeInches: 2.25, paper: { widthMm: 216, heightMm: 279 }, font: LABEL_FONT });

    await input.codeImage(locations[1]);
    const [payload, size, logo] = renderQrPngBytes.mock.calls[0]!;
    expect(payloadOf([payload]).d).toEqual({ f: FIRM, t: "ra", i: "id-A-2" });
    expect([size, logo]).toEqual([675, LOGO]);
  });

  it("keeps every button disabled while one file is being made", async () => {
    let finish!: (blob: Blob) => void;
    show([rack("A-1")]);
    await screen.findByRole("img", { name: "QR code of A-1" });
    renderQrCode.mockImplementationOnce(() => new Promise<Blob>((resolve) => (finish = resolve)));
    fireEvent.click(button("PNG"));
    await waitFor(() => expect(button("SVG")).toBeDisabled());
    expect(button("PDF")).toBeDisabled();
    finish(new Blob(["png"]));
    await waitFor(() => expect(button("PDF")).toBeEnabled());
    expect(saveFile).toHaveBeenCalledTimes(1);
  });

  it("falls back to 2 inches when the size typed is not a number", async () => {
    show([rack("A-1")]);
    await screen.findByRole("img", { name: "QR code of A-1" });
    const field = screen.getByLabelText("QR Size (inches)");
    fireEvent.change(field, { target: { value: "3.5" } });
    fireEvent.blur(field);
    expect(field).toHaveValue(3.5);
    fireEvent.change(field, { target: { value: "" } });
    fireEvent.blur(field);
    expect(field).toHaveValue(2);
    await waitFor(() => expect(renderQrCode.mock.calls.at(-1)![1]).toBe(192));
    await act(async () => {});
  });

  it("reports a file that could not be made and saves nothing", async () => {
    show([rack("A-1")]);
    await screen.findByRole("img", { name: "QR code of A-1" });
    vi.spyOn(console, "error").mockImplementation(() => {});
    renderQrCode.mockRejectedValueOnce(new Error("did not finish drawing"));
    fireEvent.click(button("PNG"));
    await waitFor(() => expect(showToast).toHaveBeenCalledWith("Could not create the QR label file", { variant: "danger" }));
    expect(saveFile).not.toHaveBeenCalled();
    await waitFor(() => expect(button("PNG")).toBeEnabled());
  });
});
