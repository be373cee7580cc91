// Release versions of the update manifest: "MAJOR.MINOR.PATCH[-pre][+build]", an
// optional leading "v", ordered by semantic-version precedence.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vornhal::update {

struct ReleaseVersion {
  std::uint64_t major = 0, minor = 0, patch = 0;
  std::vector<std::string> pre_release;  // dot-separated identifiers
};

std::optional<ReleaseVersion> parse_release_version(std::string_view text);

// <0, 0, >0 as a is older than, equal to or newer than b (build metadata ignored).
int compare_release_versions(const ReleaseVersion& a, const ReleaseVersion& b);

}  // namespace vornhal::update
