const BLOCKS = "p,div,li,br,tr,h1,h2,h3,h4,h5,h6,blockquote,pre";

/**
 * A stored HTML description as plain text: the tags dropped, each paragraph, list item or line
 * break on a line of its own, runs of blanks made one. The HTML is parsed into an inert document,
 * so nothing in it loads or runs, and the result is only ever shown as text.
 */
export function plainDescription(html: string | null | undefined): string {
  if (!html) return "";
  const body = new DOMParser().parseFromString(html, "text/html").body;
  body.querySelectorAll("script,style,template").forEach((element) => element.remove());
  body.querySelectorAll(BLOCKS).forEach((element) => element.after("\n"));
  return (body.textContent ?? "")
    .split("\n")
    .map((line) => line.replace(/\s+/g, " ").trim())
    .filter(Boolean)
    .join("\n");
}
