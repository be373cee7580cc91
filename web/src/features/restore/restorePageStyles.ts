import type { CSSProperties } from "react";

/** The page's own colours: it stands outside the application and its theme. */
export const tones = {
  success: { color: "#166534", background: "#f0fdf4", border: "1px solid #bbf7d0" },
  error: { color: "#991b1b", background: "#fef2f2", border: "1px solid #fecaca" },
  muted: { color: "#475569", background: "#f8fafc", border: "1px solid #e2e8f0" },
  warning: { color: "#92400e", background: "#fffbeb", border: "1px solid #fde68a" },
} satisfies Record<string, CSSProperties>;

export type Tone = keyof typeof tones;

export const styles = {
  page: {
    minHeight: "100vh",
    display: "flex",
    alignItems: "center",
    justifyContent: "center",
    background: "#f1f5f9",
    padding: 24,
    fontFamily: "Inter, system-ui, sans-serif",
    color: "#0f172a",
  },
  card: {
    width: "100%",
    maxWidth: 560,
    background: "#ffffff",
    borderRadius: 16,
    boxShadow: "0 10px 30px rgba(15, 23, 42, 0.08)",
    padding: 28,
    display: "flex",
    flexDirection: "column",
    gap: 16,
  },
  title: { margin: 0, fontSize: 22, fontWeight: 600 },
  subtitle: { margin: 0, fontSize: 14, color: "#64748b" },
  note: { borderRadius: 10, padding: "10px 12px", fontSize: 14, lineHeight: 1.45 },
  badge: {
    display: "flex",
    alignItems: "center",
    gap: 10,
    borderRadius: 10,
    padding: "10px 12px",
    background: "#f8fafc",
    border: "1px solid #e2e8f0",
  },
  dot: { width: 10, height: 10, borderRadius: 5, background: "#22c55e", flexShrink: 0 },
  badgeLabel: { fontSize: 12, color: "#64748b", textTransform: "uppercase", letterSpacing: 0.4 },
  progressTrack: { height: 4, borderRadius: 2, background: "#e2e8f0", overflow: "hidden" },
  progressBar: { height: "100%", background: "#2563eb" },
  button: {
    border: "none",
    borderRadius: 10,
    padding: "10px 16px",
    fontSize: 14,
    fontWeight: 600,
    background: "#0f172a",
    color: "#ffffff",
    cursor: "pointer",
  },
  small: { fontSize: 13, color: "#475569" },
  link: { color: "#2563eb", fontSize: 14, fontWeight: 600 },
} satisfies Record<string, CSSProperties>;
