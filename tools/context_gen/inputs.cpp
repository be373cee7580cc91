/*
 * Reads and prepares what the generator embeds. Configuration texts have their placeholders filled
 * in by substitute, while walk_dist and bridge_script_files turn folders into sorted lists of
 * absolute paths whose contents the caller loads with read_file. Problems are thrown as
 * exceptions, which main reports before it exits with an error, so a bad input stops the build.
 */
#include "inputs.h"

#include <openssl/evp.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vornhal::tools {
namespace fs = std::filesystem;

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  // Without this check a missing file would be embedded as an empty one.
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::string base64(std::string_view data) {
  // Four characters for each started group of three bytes, plus the terminating NUL that
  // EVP_EncodeBlock writes. Four bytes need 8 + 1 = 9; the call returns 8 and the resize drops the
  // NUL.
  std::string out(4 * ((data.size() + 2) / 3) + 1, '\0');
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                reinterpret_cast<const unsigned char*>(data.data()), static_cast<int>(data.size()));
  out.resize(static_cast<std::size_t>(n));
  return out;
}

namespace {

std::string substitute_text(const std::string& text, const std::map<std::string, std::string>& values) {
  std::string out;
  std::size_t pos = 0;
  for (;;) {
    const auto start = text.find("${", pos);
    if (start == std::string::npos) break;
    const auto end = text.find('}', start);
    if (end == std::string::npos) throw std::runtime_error("unclosed ${ in \"" + text + "\"");
    const std::string name = text.substr(start + 2, end - start - 2);
    const auto it = values.find(name);
    if (it == values.end()) throw std::runtime_error("configuration names unknown setting ${" + name + "}");
    out.append(text, pos, start - pos).append(it->second);
    // Continues after the brace, so inserted values are not searched for placeholders themselves.
    // In "a${X}b", start is 1 and end is 4, the name is one character long, and copying resumes at
    // 5.
    pos = end + 1;
  }
  return out.append(text, pos);
}

}  // namespace

nlohmann::json substitute(const nlohmann::json& doc, const std::map<std::string, std::string>& values) {
  if (doc.is_string()) return substitute_text(doc.get<std::string>(), values);
  if (doc.is_array()) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& v : doc) out.push_back(substitute(v, values));
    return out;
  }
  if (doc.is_object()) {
    nlohmann::json out = nlohmann::json::object();
    // Only values are substituted; keys are kept as they are.
    for (const auto& [k, v] : doc.items()) out[k] = substitute(v, values);
    return out;
  }
  return doc;
}

std::vector<DistFile> walk_dist(const fs::path& dist, std::vector<fs::path>& folders) {
  if (!fs::is_directory(dist)) throw std::runtime_error("web build folder " + dist.string() + " does not exist");
  std::vector<DistFile> files;
  folders.push_back(fs::absolute(dist));
  // Linked folders are walked too, which the iterator does not do by default.
  for (auto it = fs::recursive_directory_iterator(dist, fs::directory_options::follow_directory_symlink);
       it != fs::recursive_directory_iterator(); ++it) {
    if (it->is_directory()) {
      folders.push_back(fs::absolute(it->path()));
      continue;
    }
    if (!it->is_regular_file()) continue;
    std::string key = "/" + fs::relative(it->path(), dist).generic_string();
    files.push_back({std::move(key), fs::absolute(it->path())});
  }
  // Directory order is unspecified. The generator derives its hash seed from the keys in this
  // order, so sorting keeps its output the same for the same files.
  std::sort(files.begin(), files.end(), [](const DistFile& a, const DistFile& b) { return a.key < b.key; });
  if (std::none_of(files.begin(), files.end(), [](const DistFile& f) { return f.key == "/index.html"; }))
    throw std::runtime_error("the web build " + dist.string() + " has no index.html (build the web client first)");
  return files;
}

std::vector<fs::path> bridge_script_files(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.is_regular_file() && entry.path().extension() == ".js") files.push_back(fs::absolute(entry.path()));
  // The generator emits the scripts in this order, so the number at the start of a name decides
  // its place.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace vornhal::tools
