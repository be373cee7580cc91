import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { useState } from "react";
import { showToast } from "@/shared/kit";
import { FileDropList } from "./FileDropList";

vi.mock("@/shared/kit", async (original) => ({ ...(await original<typeof import("@/shared/kit")>()), showToast: vi.fn() }));

const fileOf = (name: string, size = 10) => {
  const file = new File(["x"], name, { type: "application/pdf" });
  Object.defineProperty(file, "size", { value: size });
  return file;
};

function Harness() {
  const [files, setFiles] = useState<File[]>([]);
  return <FileDropList title="Attachments" hint="(optional — delivery note, proof)" files={files} onChange={setFiles} inputLabel="Add attachments" />;
}

describe("the file drop list", () => {
  it("skips files over 50 MB and names already chosen, and removes a chosen one", async () => {
    render(<Harness />);
    const input = screen.getByLabelText("Add attachments");
    await userEvent.upload(input, [fileOf("proof.pdf"), fileOf("scan.pdf", 51 * 1024 * 1024)]);
    expect(showToast).toHaveBeenCalledWith("Max size per file is 50 MB. Skipped: scan.pdf", { variant: "danger" });
    await userEvent.upload(input, [fileOf("proof.pdf"), fileOf("note.pdf")]);
    expect(showToast).toHaveBeenCalledWith("Already added: proof.pdf", { variant: "warning" });
    expect(screen.getByLabelText("Attachments count")).toHaveTextContent("2");

    await userEvent.click(screen.getByRole("button", { name: "Remove proof.pdf" }));
    expect(screen.queryByText("proof.pdf")).not.toBeInTheDocument();
    expect(screen.getByText("note.pdf")).toBeInTheDocument();
  });
});
