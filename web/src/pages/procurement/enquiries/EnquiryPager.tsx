import { Button } from "@/shared/kit";

type EnquiryPagerProps = { page: number; pageCount: number; onPage: (page: number) => void };

/** "Prev", "Page <p> of <n>", "Next"; shown only when there is more than one page. */
export function EnquiryPager({ page, pageCount, onPage }: EnquiryPagerProps) {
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
