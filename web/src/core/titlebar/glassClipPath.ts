export const TITLE_BAR_HEIGHT = 32;

const n = (value: number) => value.toFixed(1);

/**
 * The outline of the glass layer over bar and panel, as one clip path: W bar
 * width, X panel left, P panel width, H panel height. No clip when W ≤ 0; the
 * bar alone when H ≤ 0.5.
 */
export function glassClipPath(W: number, X: number, P: number, H: number): string | undefined {
  if (W <= 0) return undefined;
  const T = TITLE_BAR_HEIGHT;
  if (H <= 0.5) return `path("M 0 0 H ${n(W)} V ${n(T)} H 0 Z")`;
  const R = X + P;
  const o = Math.max(0, Math.min(16, H / 2, X, W - R));
  const a = Math.max(0, Math.min(14, H / 2, P / 2));
  const B = T + H;
  return (
    `path("M 0 0 H ${n(W)} V ${n(T)} H ${n(R + o)} ` +
    `A ${n(o)} ${n(o)} 0 0 0 ${n(R)} ${n(T + o)} V ${n(B - a)} ` +
    `A ${n(a)} ${n(a)} 0 0 1 ${n(R - a)} ${n(B)} H ${n(X + a)} ` +
    `A ${n(a)} ${n(a)} 0 0 1 ${n(X)} ${n(B - a)} V ${n(T + o)} ` +
    `A ${n(o)} ${n(o)} 0 0 0 ${n(X - o)} ${n(T)} H 0 Z")`
  );
}
