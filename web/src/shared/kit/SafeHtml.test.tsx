import { render, screen } from "@testing-library/react";
import { SafeHtml } from "./SafeHtml";

describe("SafeHtml", () => {
  it.each([
    ["nothing", undefined],
    ["an editor's empty paragraph", "<p><br></p>"],
    ["only a script", "<script>alert(1)</script>"],
  ])("shows the fallback for %s", (_case, html) => {
    render(<SafeHtml html={html} fallback="No description" />);
    expect(screen.getByText("No description")).toBeInTheDocument();
  });

  it("keeps the formatting and pictures of a description, and drops style sheets and forms", () => {
    const { container } = render(
      <SafeHtml html={'<p><strong>Bold</strong> <a href="https://example.com">site</a></p><img src="data:image/png;base64,AAAA"><style>body{display:none}</style><form action="https://evil.example"><input></form>'} />,
    );
    expect(container.querySelector("strong")).toHaveTextContent("Bold");
    expect(screen.getByText("site")).toHaveAttribute("href", "https://example.com");
    expect(container.querySelector("img")).not.toBeNull();
    expect(container.querySelector("style, form")).toBeNull();
  });
});
