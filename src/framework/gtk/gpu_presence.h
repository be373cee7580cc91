#pragma once

#include <string>

namespace vornhal::framework::gtk {

// True when the machine offers a GPU render node this process may open (a DRM
// "renderD*" device under `dri_dir`). Without one, OpenGL runs on Mesa's software
// rasteriser, which costs a JIT compiler's worth of memory and CPU per process and
// draws nothing faster than WebKit's own software painting.
bool has_gpu_render_node(const std::string& dri_dir = "/dev/dri");

}  // namespace vornhal::framework::gtk
