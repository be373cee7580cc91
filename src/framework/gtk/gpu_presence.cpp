/*
 * Scans the device directory for an entry named "renderD..." that this process may both read and
 * write.
 */
#include "gpu_presence.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace vornhal::framework::gtk {

bool has_gpu_render_node(const std::string& dri_dir) {
  std::error_code error;
  // The error_code overloads do not throw, so a missing or unreadable directory ends the loop and
  // counts as no GPU.
  for (std::filesystem::directory_iterator it(dri_dir, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.rfind("renderD", 0) == 0 && access(it->path().c_str(), R_OK | W_OK) == 0) return true;
  }
  return false;
}

}  // namespace vornhal::framework::gtk
