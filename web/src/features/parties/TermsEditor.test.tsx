import { fireEvent, render, screen } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";
import { TermsEditor } from "./TermsEditor";
import { termsConversionError, UNCONVERTED_TERMS } from "./termsText";

// The editor stands in as a text area whose text is the editor state; "unconvertible" fails both ways.
vi.mock("@/features/editors", () => {
  class ConversionError extends Error {}
  const checked = (text: string) => {
    if (text.includes("unconvertible")) throw new ConversionError("failed");
    return text;
  };
  return {
    ConversionError,
    htmlToLexicalStateChecked: checked,
    lexicalStateToHtmlChecked: (state: string) => `<p>${checked(state)}</p>`,
    SimpleLexicalEditor: ({ value, onChange }: { value: string; onChange: (json: string) => void }) => (
      <textarea aria-label="Terms" defaultValue={value} onChange={(event) => onChange(event.target.value)} />
    ),
  };
});

describe("terms editor", () => {
  it("never hands back blank terms for a text that does not convert, and the form refuses to save them", () => {
    const onChange = vi.fn();
    render(<TermsEditor label="Terms" initialTerms="<p>30 days</p>" onChange={onChange} />);
    fireEvent.change(screen.getByLabelText("Terms"), { target: { value: "unconvertible edit" } });
    expect(onChange).toHaveBeenLastCalledWith(UNCONVERTED_TERMS);
    expect(termsConversionError(UNCONVERTED_TERMS)).toBe("The terms could not be converted. Nothing was saved; the stored terms are kept.");
    expect(termsConversionError("<p>30 days</p>")).toBeUndefined();
  });

  it("blocks saving over stored terms it could not load", () => {
    const onChange = vi.fn();
    render(<TermsEditor label="Terms" initialTerms="<p>unconvertible</p>" onChange={onChange} />);
    expect(screen.getByText("The stored terms could not be loaded. Saving is blocked so that they are not overwritten.")).toBeInTheDocument();
    fireEvent.change(screen.getByLabelText("Terms"), { target: { value: "new terms" } });
    expect(onChange).toHaveBeenLastCalledWith(UNCONVERTED_TERMS);
  });
});
