/*
 * Keeps a mutex-guarded set of canonical path strings. Lookups compare plain text, so callers must
 * pass a path already in the form canonicalize_for_scope yields.
 */
#include "framework/security/picked_paths.h"

#include "framework/security/scope.h"

namespace vornhal::framework {

bool PickedPaths::add(const std::filesystem::path& path) {
  auto canonical = canonicalize_for_scope(path);
  if (!canonical) return false;
  std::lock_guard lock(mutex_);
  paths_.insert(canonical->string());
  return true;
}

bool PickedPaths::contains(const std::string& canonical) const {
  std::lock_guard lock(mutex_);
  return paths_.count(canonical) != 0;
}

bool PickedPaths::has_ancestor_of(const std::string& canonical) const {
  std::lock_guard lock(mutex_);
  for (const auto& picked : paths_) {
    const bool is_root = picked == "/";
    // The separator test keeps a picked "/a/b" from covering "/a/bc"; a picked "/" already ends in
    // one.
    if (canonical.size() > picked.size() && canonical.compare(0, picked.size(), picked) == 0 &&
        (is_root || canonical[picked.size()] == '/'))
      return true;
  }
  return false;
}

void PickedPaths::clear() {
  std::lock_guard lock(mutex_);
  paths_.clear();
}

}  // namespace vornhal::framework
