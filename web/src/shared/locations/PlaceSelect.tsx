import type { ReactNode } from "react";
import { RichSelect } from "@/shared/forms";
import type { Place } from "./stockTree";

export type PlaceSelectProps = {
  label: string;
  /** "Godown", "Room" or "Rack": the empty choice, and the empty list's text. */
  placeholder: string;
  value: string;
  places: readonly Place[];
  /** Off until the level above is chosen; off too while there is nothing to offer. */
  disabled: boolean;
  /** The content of a place's option (its stock there). */
  option: (place: Place) => ReactNode;
  onChange: (placeId: string) => void;
};

/** A godown, room or rack select of a row that moves stock. */
export const PlaceSelect = ({ label, placeholder, value, places, disabled, option, onChange }: PlaceSelectProps) => (
  <RichSelect
    label={label}
    placeholder={placeholder}
    emptyText={`No ${placeholder.toLowerCase()}s`}
    value={value}
    disabled={disabled || places.length === 0}
    options={places.map((place) => ({ value: place._id, label: place.name, content: option(place) }))}
    onChange={onChange}
  />
);
