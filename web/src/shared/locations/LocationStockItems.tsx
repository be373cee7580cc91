import type { StockTree } from "./stockTree";
import { StockPlaceOption } from "./StockPlaceOption";

type ItemProps = { label: string; stockData: StockTree; loading: boolean; showInlineQty?: boolean };
export type GodownStockItemProps = ItemProps & { godownId: string };
export type RoomStockItemProps = ItemProps & { godownId: string; roomId: string };
export type RackStockItemProps = ItemProps & { godownId: string; roomId: string; rackId: string };

/** The option of a godown picker: its name, the code's stock there and a card of its rooms and racks. */
export const GodownStockItem = ({ label, godownId, stockData, loading, showInlineQty }: GodownStockItemProps) => (
  <StockPlaceOption label={label} place={{ level: "godown", godownId }} stock={stockData} loading={loading} showInlineQty={showInlineQty} />
);

/** The option of a room picker: its name, the code's stock there and a card of its racks. */
export const RoomStockItem = ({ label, godownId, roomId, stockData, loading, showInlineQty }: RoomStockItemProps) => (
  <StockPlaceOption label={label} place={{ level: "room", godownId, roomId }} stock={stockData} loading={loading} showInlineQty={showInlineQty} />
);

/** The option of a rack picker: its name and the code's stock there. */
export const RackStockItem = ({ label, godownId, roomId, rackId, stockData, loading, showInlineQty }: RackStockItemProps) => (
  <StockPlaceOption
    label={label}
    place={{ level: "rack", godownId, roomId, rackId }}
    stock={stockData}
    loading={loading}
    showInlineQty={showInlineQty}
  />
);

/** The same options without the quantity beside the name (the hover card still tells it). */
export const GodownStockItemCompact = (props: Omit<GodownStockItemProps, "showInlineQty">) => <GodownStockItem {...props} showInlineQty={false} />;
export const RoomStockItemCompact = (props: Omit<RoomStockItemProps, "showInlineQty">) => <RoomStockItem {...props} showInlineQty={false} />;
export const RackStockItemCompact = (props: Omit<RackStockItemProps, "showInlineQty">) => <RackStockItem {...props} showInlineQty={false} />;
