import { Button } from "../kit/Button";

type PrevNextPagerProps = { page: number; pageCount: number; onPage: (page: number) => void };

/** "Prev", "Page <p> of <n>", "Next" over pages counted from 0; shown only when there is more than one page. */
export function PrevNextPager({ page, pageCount, onPage }: PrevNextPagerProps) {
  if (pageCount <= 1) return null;
  return (
    <nav aria-label="Pagination" className="flex items-center justify-center gap-3 py-3 text-sm">
      <Button size="sm" variant="secondary" isDisabled={page <= 0} onPress={() => onPage(page - 1)}>
        Prev
      </Button>
      <span>
        Page {page + 1} of {pageCount}
      </span>
      <Button size="sm" variant="secondary" isDisabled={page >= pageCount - 1} onPress={() => onPage(page + 1)}>
        Next
      </Button>
    </nav>
  );
}
