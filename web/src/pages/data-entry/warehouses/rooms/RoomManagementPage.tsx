import { PagePlaceholder } from "@/core/routes";

/** Rooms: the route is in place; the page itself is still to be built. */
export default function RoomManagementPage() {
  return <PagePlaceholder title="Rooms" />;
}
