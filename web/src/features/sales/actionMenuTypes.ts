/** One entry of a page's action menu; `marked` draws an attention dot beside it. */
export type MenuEntry<Id extends string = string> = {
  id: Id;
  title: string;
  description: string;
  disabled?: boolean;
  danger?: boolean;
  marked?: boolean;
};

/**
 * A part of a page's action menu. A titled group opens as a sub-menu; an untitled one lists its
 * entries in the menu itself, after a separator unless it is `inline`.
 */
export type MenuGroup<Id extends string = string> = {
  id: string;
  title?: string;
  description?: string;
  inline?: boolean;
  marked?: boolean;
  entries: MenuEntry<Id>[];
};
