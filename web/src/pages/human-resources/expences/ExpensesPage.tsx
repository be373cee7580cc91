import { PagePlaceholder } from "@/core/routes";

/** Expenses: the route is in place; the page itself is still to be built. */
export default function ExpensesPage() {
  return <PagePlaceholder title="Expenses" />;
}
