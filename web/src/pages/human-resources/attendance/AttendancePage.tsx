import { PagePlaceholder } from "@/core/routes";

/** Attendance: the route is in place; the page itself is still to be built. */
export default function AttendancePage() {
  return <PagePlaceholder title="Attendance" />;
}
