// A stand-in installer: writes its working directory and its arguments, one a line,
// to "<its own path>.args", then exits.
#include <unistd.h>

#include <fstream>
#include <string>

int main(int argc, char** argv) {
  char cwd[4096] = {0};
  if (!getcwd(cwd, sizeof cwd)) cwd[0] = '\0';
  const std::string out_path = std::string(argv[0]) + ".args";
  const std::string partial = out_path + ".part";
  {
    std::ofstream out(partial);
    out << cwd << '\n';
    for (int i = 1; i < argc; ++i) out << argv[i] << '\n';
  }
  // Appears complete or not at all.
  return std::rename(partial.c_str(), out_path.c_str()) == 0 ? 0 : 1;
}
