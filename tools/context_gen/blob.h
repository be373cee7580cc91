// One binary blob that holds every embedded byte; the generated sources refer to
// slices of it by offset and length.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vornhal::tools {

struct Slice {
  std::uint64_t offset = 0;
  std::uint64_t length = 0;
};

class Blob {
 public:
  Slice append(std::string_view bytes) {
    const Slice s{data_.size(), bytes.size()};
    data_.append(bytes);
    return s;
  }
  const std::string& data() const { return data_; }

 private:
  std::string data_;
};

}  // namespace vornhal::tools
