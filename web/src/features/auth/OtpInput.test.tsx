import { fireEvent, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { useState } from "react";
import { emptyOtpSlots, OtpInput } from "./OtpInput";

function Harness({ onComplete }: { onComplete: (value: string) => void }) {
  const [slots, setSlots] = useState(emptyOtpSlots);
  return <OtpInput slots={slots} onChange={setSlots} onComplete={onComplete} />;
}

const box = (n: number) => screen.getByLabelText(`Digit ${n}`) as HTMLInputElement;
const values = () => Array.from({ length: 8 }, (_, i) => box(i + 1).value).join("");

describe("OtpInput", () => {
  it("fills all eight boxes from a paste with blanks and dashes, and submits", () => {
    const onComplete = vi.fn();
    render(<Harness onComplete={onComplete} />);
    fireEvent.paste(box(1), { clipboardData: { getData: () => "12 34-56 78" } });
    expect(values()).toBe("12345678");
    expect(onComplete).toHaveBeenCalledWith("12345678");
  });

  it("keeps digits only while typing, moves on, and steps back with Backspace", async () => {
    const onComplete = vi.fn();
    render(<Harness onComplete={onComplete} />);
    await userEvent.click(box(1));
    await userEvent.keyboard("4a2");
    expect(values()).toBe("42");
    expect(box(3)).toHaveFocus();
    await userEvent.keyboard("{Backspace}");
    expect(values()).toBe("4");
    expect(box(2)).toHaveFocus();
    await userEvent.keyboard("{ArrowLeft}");
    expect(box(1)).toHaveFocus();
    expect(onComplete).not.toHaveBeenCalled();
  });
});
