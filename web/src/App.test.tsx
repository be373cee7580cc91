import { render, screen } from "@testing-library/react";
import { App } from "./App";

test("renders the application root", () => {
  render(<App />);
  expect(screen.getByText("Vornhal")).toBeInTheDocument();
});
