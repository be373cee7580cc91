import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { StockPlaceOption } from "./StockPlaceOption";
import type { StockTree } from "./stockTree";

const stock: StockTree = [
  {
    godownId: "g1",
    totalQty: 9,
    rooms: [
      {
        roomId: "r1",
        roomName: "Room A",
        totalQty: 9,
        racks: [
          { rackId: "k1", rackName: "A-1", qty: 9 },
          { rackId: "k2", rackName: "A-2", qty: 0 },
        ],
      },
      { roomId: "r2", roomName: "Room B", totalQty: 0, racks: [] },
    ],
  },
];

describe("a stock place option", () => {
  it("shows the godown's quantity and, on hover, its rooms and racks holding stock", async () => {
    render(<StockPlaceOption label="Main" place={{ level: "godown", godownId: "g1" }} stock={stock} loading={false} />);
    expect(screen.getByText("9")).toHaveAttribute("data-tone", "success");
    await userEvent.hover(screen.getByText("Main"));
    const card = await screen.findByRole("tooltip");
    expect(card).toHaveTextContent("Stock in Main");
    expect(card).toHaveTextContent("9 total");
    expect(card).toHaveTextContent("Room A");
    expect(card).toHaveTextContent("A-1");
    expect(card).not.toHaveTextContent("A-2");
    expect(card).not.toHaveTextContent("Room B");
  });

  it("shows no quantity for a place outside the stock, and says there is nothing there", async () => {
    render(<StockPlaceOption label="A-9" place={{ level: "rack", godownId: "g1", roomId: "r1", rackId: "k9" }} stock={[]} loading={false} />);
    await userEvent.hover(screen.getByText("A-9"));
    expect(await screen.findByRole("tooltip")).toHaveTextContent("Nothing in this rack's stock");
    expect(screen.queryByText(/^\d+$/)).not.toBeInTheDocument();
  });
});
