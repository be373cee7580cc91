/**
 * Makes a family of declarations over a closed set of names: the same name always gives the
 * same frozen declaration, built the first time it is asked for.
 */
export function memoised<Key extends string, Made>(make: (key: Key) => Made): (key: Key) => Made {
  const made = new Map<Key, Made>();
  return (key) => {
    let found = made.get(key);
    if (found === undefined) {
      found = make(key);
      made.set(key, found);
    }
    return found;
  };
}
