import { RoomsPage } from "../../shared/warehouses";

/** A godown's rooms, the godown named by the address. */
export default function RoomManagementPage() {
  return <RoomsPage />;
}
