import { act, fireEvent, render, screen } from "@testing-library/react";
import { MemoryRouter, Route, Routes, useLocation, useNavigate } from "react-router-dom";
import { useDragDropZone, OVERSIZED_FILES_TEXT, MAX_UPLOAD_BYTES } from "./useDragDropZone";
import { useSmartBack } from "./useSmartBack";
import { useUrlSyncedSearch } from "./useUrlSyncedSearch";

function LocationProbe() {
  const location = useLocation();
  return <output data-testid="location">{location.pathname + location.search}</output>;
}

describe("useUrlSyncedSearch", () => {
  afterEach(() => vi.useRealTimers());

  function SearchBox() {
    const { value, setValue, debounced } = useUrlSyncedSearch();
    return (
      <>
        <input aria-label="search" value={value} onChange={(event) => setValue(event.target.value)} />
        <span data-testid="debounced">{debounced}</span>
        <LocationProbe />
      </>
    );
  }

  it("starts from the address, writes the trimmed text 350 ms after the last change and removes it when empty", () => {
    vi.useFakeTimers();
    render(
      <MemoryRouter initialEntries={["/list?search=pump&page=2"]}>
        <SearchBox />
      </MemoryRouter>,
    );
    const input = screen.getByLabelText("search");
    expect(input).toHaveValue("pump");

    fireEvent.change(input, { target: { value: " valve " } });
    act(() => vi.advanceTimersByTime(300));
    fireEvent.change(input, { target: { value: " valves " } });
    act(() => vi.advanceTimersByTime(300));
    expect(screen.getByTestId("location")).toHaveTextContent("/list?search=pump&page=2");
    act(() => vi.advanceTimersByTime(50));
    expect(screen.getByTestId("debounced")).toHaveTextContent("valves");
    expect(screen.getByTestId("location")).toHaveTextContent("/list?search=valves&page=2");

    fireEvent.change(input, { target: { value: "   " } });
    act(() => vi.advanceTimersByTime(350));
    expect(screen.getByTestId("location")).toHaveTextContent(/^\/list\?page=2$/);
  });
});

describe("useDragDropZone", () => {
  function Zone({ onFiles, onSkipped }: { onFiles: (files: File[]) => void; onSkipped?: (message: string) => void }) {
    const { dragging, zoneRef, handlers } = useDragDropZone({ onFiles, onSkipped });
    return (
      <div ref={zoneRef} data-testid="zone" data-dragging={dragging} {...handlers}>
        <span data-testid="child">inside</span>
      </div>
    );
  }

  function bigFile(name: string) {
    const file = new File(["x"], name);
    Object.defineProperty(file, "size", { value: MAX_UPLOAD_BYTES + 1 });
    return file;
  }

  it("keeps dragging while the pointer moves onto a child, clears it on leaving the zone", () => {
    render(<Zone onFiles={vi.fn()} />);
    const zone = screen.getByTestId("zone");
    fireEvent.dragEnter(zone);
    expect(zone).toHaveAttribute("data-dragging", "true");
    // jsdom has no DragEvent, so the leave carries its related target on a mouse event.
    const leaveTo = (target: Element) => fireEvent(zone, new MouseEvent("dragleave", { bubbles: true, relatedTarget: target }));
    leaveTo(screen.getByTestId("child"));
    expect(zone).toHaveAttribute("data-dragging", "true");
    leaveTo(document.body);
    expect(zone).toHaveAttribute("data-dragging", "false");
  });

  it("passes dropped files on, skipping and naming those over 50 MB", () => {
    const onFiles = vi.fn();
    const onSkipped = vi.fn();
    render(<Zone onFiles={onFiles} onSkipped={onSkipped} />);
    const zone = screen.getByTestId("zone");
    const small = new File(["hello"], "small.pdf");
    fireEvent.dragEnter(zone);
    fireEvent.drop(zone, { dataTransfer: { files: [small, bigFile("huge.mov"), bigFile("scan.tif")] } });
    expect(zone).toHaveAttribute("data-dragging", "false");
    expect(onFiles).toHaveBeenCalledWith([small]);
    expect(onSkipped).toHaveBeenCalledWith(`${OVERSIZED_FILES_TEXT}huge.mov, scan.tif`, expect.any(Array));

    onFiles.mockClear();
    fireEvent.drop(zone, { dataTransfer: { files: [bigFile("only.iso")] } });
    fireEvent.drop(zone, { dataTransfer: { files: [] } });
    expect(onFiles).not.toHaveBeenCalled();
  });
});

describe("useSmartBack", () => {
  function Detail() {
    const back = useSmartBack("/orders");
    return <button onClick={back}>Back</button>;
  }
  function List() {
    const navigate = useNavigate();
    return <button onClick={() => navigate("/orders/7")}>Open</button>;
  }
  const app = (entries: string[]) => (
    <MemoryRouter initialEntries={entries}>
      <Routes>
        <Route path="/home" element={<List />} />
        <Route path="/orders" element={<span>Orders list</span>} />
        <Route path="/orders/7" element={<Detail />} />
      </Routes>
      <LocationProbe />
    </MemoryRouter>
  );

  it("goes to the fallback route when the page was opened by its address", () => {
    render(app(["/orders/7"]));
    fireEvent.click(screen.getByText("Back"));
    expect(screen.getByTestId("location")).toHaveTextContent("/orders");
    expect(screen.getByText("Orders list")).toBeInTheDocument();
  });

  it("goes back one step after navigating inside the application", () => {
    render(app(["/home"]));
    fireEvent.click(screen.getByText("Open"));
    fireEvent.click(screen.getByText("Back"));
    expect(screen.getByTestId("location")).toHaveTextContent("/home");
  });
});
