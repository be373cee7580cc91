// Paths the user picked in an open or save dialog during this run. The dialog
// service records them; the "$PICKED" scope variable admits exactly these paths
// (and, through "$PICKED/**", what lies below a picked folder). Thread-safe.
#pragma once

#include <filesystem>
#include <mutex>
#include <set>
#include <string>

namespace vornhal::framework {

class PickedPaths {
 public:
  // Records a picked path in canonical form; false when it cannot be canonicalised
  // (relative, or its folder does not exist).
  bool add(const std::filesystem::path& path);
  bool contains(const std::string& canonical) const;
  // True when a picked path is a proper ancestor of the canonical path.
  bool has_ancestor_of(const std::string& canonical) const;
  void clear();

 private:
  mutable std::mutex mutex_;
  std::set<std::string> paths_;
};

}  // namespace vornhal::framework
