import { createElement, type ComponentType } from "react";

type IconComponent = ComponentType<{ size?: number; "aria-hidden"?: boolean }>;

/** A page's icon as the navigation draws it beside the page's title. */
export function navIcon(Icon: IconComponent) {
  return createElement(Icon, { size: 18, "aria-hidden": true });
}
