import { isEditorState } from "./editorState";

it.each([
  ['{"root":{"children":[]}}', true],
  ['  \n{"root":{}}', true],
  ["<p>{not state}</p>", false],
  ["{Grassroots terms apply}", false],
  ["", false],
])("isEditorState(%j) is %s", (text, expected) => {
  expect(isEditorState(text)).toBe(expected);
});
