import { termsAsHtml } from "./termsText";

describe("termsAsHtml", () => {
  it.each([
    ["three plain lines become three paragraphs", "one\ntwo\r\nthree", "<p>one</p><p>two</p><p>three</p>"],
    ["a blank line stays an empty paragraph", "one\n\ntwo", "<p>one</p><p></p><p>two</p>"],
    ["markup characters in plain text are escaped", "a<b & c\n2 > 1", "<p>a&lt;b &amp; c</p><p>2 &gt; 1</p>"],
    ["HTML terms stay as they are", "<P>Net 30</P><ul><li>x</li></ul>", "<P>Net 30</P><ul><li>x</li></ul>"],
    ["a line break tag alone marks HTML", "Net 30<br/>Ex works", "Net 30<br/>Ex works"],
    ["a tag outside the list is text", "<table>x</table>", "<p>&lt;table&gt;x&lt;/table&gt;</p>"],
    ["nothing stays nothing", "  \n ", ""],
  ])("%s", (_case, stored, html) => expect(termsAsHtml(stored)).toBe(html));
});
