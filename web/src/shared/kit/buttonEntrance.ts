/** One observer for every entering button: each is revealed the first time it comes into view. */
const waiting = new Map<Element, () => void>();
let observer: IntersectionObserver | null = null;

function sharedObserver(): IntersectionObserver | null {
  if (typeof IntersectionObserver === "undefined") return null;
  observer ??= new IntersectionObserver(
    (entries) => {
      for (const entry of entries) {
        if (!entry.isIntersecting) continue;
        waiting.get(entry.target)?.();
        waiting.delete(entry.target);
        observer?.unobserve(entry.target);
      }
    },
    { rootMargin: "0px 0px -30px 0px", threshold: 0 },
  );
  return observer;
}

/** Calls `reveal` once the element is seen; returns the function that stops waiting. */
export function revealWhenSeen(element: Element, reveal: () => void): () => void {
  const shared = sharedObserver();
  if (!shared) {
    reveal();
    return () => {};
  }
  waiting.set(element, reveal);
  shared.observe(element);
  return () => {
    waiting.delete(element);
    shared.unobserve(element);
  };
}
