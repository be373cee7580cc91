import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { useState } from "react";
import { I18nProvider } from "react-aria-components";
import { DayInput } from "./DayInput";
import { dayInputNamed, shownDay, typeDay } from "./dayInput.testing";

function Harness({ initial, withTime, onChange }: { initial: string; withTime?: boolean; onChange: (value: string) => void }) {
  const [value, setValue] = useState(initial);
  return (
    <DayInput
      label="Offer Date"
      value={value}
      withTime={withTime}
      onChange={(next) => {
        setValue(next);
        onChange(next);
      }}
    />
  );
}

describe("DayInput", () => {
  it("shows a day day first in the firm's locale, whatever the browser's", () => {
    render(
      <I18nProvider locale="en-US">
        <Harness initial="2026-12-18" onChange={() => {}} />
      </I18nProvider>,
    );
    expect(shownDay(dayInputNamed(document.body, "Offer Date"))).toBe("18/12/2026");
  });

  it("gives the typed day in the input's own form, and empty once cleared", async () => {
    const onChange = vi.fn();
    render(<Harness initial="" onChange={onChange} />);
    const field = dayInputNamed(document.body, "Offer Date");
    expect(shownDay(field)).toBe("dd/mm/yyyy");
    await typeDay(field, "05/03/2025");
    expect(onChange).toHaveBeenLastCalledWith("2025-03-05");
    expect(shownDay(field)).toBe("05/03/2025");
    await typeDay(field, "");
    expect(onChange).toHaveBeenLastCalledWith("");
    expect(shownDay(field)).toBe("dd/mm/yyyy");
  });

  it("holds no day once left with a part emptied, rather than the day the user erased", async () => {
    const onChange = vi.fn();
    render(<Harness initial="2026-12-18" onChange={onChange} />);
    const user = userEvent.setup();
    await user.click(screen.getByRole("spinbutton", { name: /^day/ }));
    await user.keyboard("{Backspace}{Backspace}");
    await user.tab({ shift: true });
    expect(onChange).toHaveBeenLastCalledWith("");
  });

  it("with time, reads and writes the minute on a 24-hour clock", async () => {
    const onChange = vi.fn();
    render(<Harness initial="2026-12-18T17:05" withTime onChange={onChange} />);
    const field = screen.getByRole("group", { name: "Offer Date" });
    expect(shownDay(field)).toBe("18/12/2026, 17:05");
    await typeDay(field, "19/12/2026 09:30");
    expect(onChange).toHaveBeenLastCalledWith("2026-12-19T09:30");
  });
});
