/** Starts `count` requests together and waits for every reply, in the order they were started. */
export function atOnce<T>(count: number, request: (index: number) => Promise<T>): Promise<T[]> {
  return Promise.all(Array.from({ length: count }, (_, index) => request(index)));
}
