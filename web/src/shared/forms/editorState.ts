/**
 * Whether stored rich text is a text editor's own state (JSON that names its root) rather than
 * HTML or plain text. The quotes matter: "{Grassroots terms}" is text, not a state.
 */
export const isEditorState = (text: string): boolean => text.trimStart().startsWith("{") && text.includes('"root"');
