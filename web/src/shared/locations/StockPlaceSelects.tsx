import type { Place } from "./stockTree";
import type { StockTree } from "./stockTree";
import { GodownStockItem, RackStockItem, RoomStockItem } from "./LocationStockItems";
import { PlaceSelect } from "./PlaceSelect";

export type StockPlaceSelectsProps = {
  /** The row's number in the selects' names ("Godown of row 2"). */
  rowNumber: number;
  godowns: readonly Place[];
  rooms: readonly Place[];
  racks: readonly Place[];
  godownId: string;
  roomId: string;
  rackId: string;
  /** The row's product at each place, for the options' hints. */
  stock: StockTree;
  stockLoading: boolean;
  /** Keeps the godown closed (e.g. until the row has a product). */
  godownDisabled?: boolean;
  onGodown: (godownId: string) => void;
  onRoom: (roomId: string) => void;
  onRack: (rackId: string) => void;
};

/** The godown → room → rack selects of one row, each level open once the one above is chosen. */
export function StockPlaceSelects(props: StockPlaceSelectsProps) {
  const { rowNumber: n, godownId, roomId, stock: stockData, stockLoading: loading } = props;
  return (
    <>
      <PlaceSelect
        label={`Godown of row ${n}`}
        placeholder="Godown"
        value={godownId}
        places={props.godowns}
        disabled={props.godownDisabled === true}
        option={(place) => <GodownStockItem label={place.name} godownId={place._id} stockData={stockData} loading={loading} />}
        onChange={props.onGodown}
      />
      <PlaceSelect
        label={`Room of row ${n}`}
        placeholder="Room"
        value={roomId}
        places={props.rooms}
        disabled={!godownId}
        option={(place) => <RoomStockItem label={place.name} godownId={godownId} roomId={place._id} stockData={stockData} loading={loading} />}
        onChange={props.onRoom}
      />
      <PlaceSelect
        label={`Rack of row ${n}`}
        placeholder="Rack"
        value={props.rackId}
        places={props.racks}
        disabled={!roomId}
        option={(place) => (
          <RackStockItem label={place.name} godownId={godownId} roomId={roomId} rackId={place._id} stockData={stockData} loading={loading} />
        )}
        onChange={props.onRack}
      />
    </>
  );
}
