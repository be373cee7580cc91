/*
 * Runs the page's file operations off the event-loop thread. run picks the operation by name, and
 * operations that take a path pass it through scoped_path before touching the disk. open and
 * create store the opened file in handles_ and return its number; write, ftruncate and close then
 * work by that number, the path having been checked at opening. handles_ and next_handle_ are
 * shared between calls and guarded by mutex_. Failures leave run as exceptions.
 */
#include "fs_service.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "file_bytes.h"
#include "framework/app.h"
#include "services/common/desktop_launch.h"

namespace vornhal::services {
namespace fs = std::filesystem;
namespace {

using framework::CommandError;

// Falls back when options is missing or not an object and when the value isn't a boolean:
// {"append":"yes"} counts as not given.
bool option(const nlohmann::json& args, const char* name, bool fallback = false) {
  if (!args.is_object() || !args.contains("options") || !args["options"].is_object()) return fallback;
  const auto& options = args["options"];
  auto it = options.find(name);
  return it != options.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

// Reads errno, so it has to be called directly after the failing operation, before another call
// can overwrite the value.
[[noreturn]] void fail(const std::string& what, const fs::path& path) {
  throw CommandError("failed to " + what + " " + path.string() + ": " + std::strerror(errno));
}

std::string read_all(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) fail("open file", path);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void write_all(const fs::path& path, const std::string& bytes, const nlohmann::json& args) {
  const bool append = option(args, "append");
  // With no options a write creates a missing file or replaces an existing one's content. create
  // set to false demands an existing file, createNew a missing one.
  const bool create = option(args, "create", true);
  const bool create_new = option(args, "createNew");
  const bool exists = fs::exists(path);
  if (create_new && exists) throw CommandError("failed to create file " + path.string() + ": it already exists");
  if (!create && !exists) throw CommandError("failed to open file " + path.string() + ": no such file");
  std::ofstream out(path, std::ios::binary | (append ? std::ios::app : std::ios::trunc));
  if (!out) fail("open file", path);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A write error can stay hidden while bytes sit in the stream's buffer, and the destructor would
  // swallow it, so the flush comes before the test.
  out.flush();
  if (!out) fail("write file", path);
}

nlohmann::json dir_entries(const fs::path& path) {
  nlohmann::json out = nlohmann::json::array();
  std::error_code error;
  // If the directory can't be opened, the iterator equals the end iterator and the loop is
  // skipped; the test below then reports the error.
  for (const auto& entry : fs::directory_iterator(path, error)) {
    out.push_back({{"name", entry.path().filename().string()},
                   {"isDirectory", entry.is_directory()},
                   {"isFile", entry.is_regular_file()},
                   {"isSymlink", entry.is_symlink()}});
  }
  if (error) throw CommandError("failed to read directory " + path.string() + ": " + error.message());
  return out;
}

}  // namespace

void FsService::handle(framework::ServiceCall& call, framework::Responder responder) {
  // File work runs off the event-loop thread.
  auto copy = std::make_shared<framework::ServiceCall>(call);
  // The caller's reference may be gone when the task runs, so the task shares ownership of a copy.
  // The service itself is captured by pointer and must outlive its tasks.
  app_->spawn_answer(responder, [this, copy] { return run(*copy); });
}

fs::path FsService::scoped_path(const framework::ServiceCall& call, const std::string& key) const {
  // Dot segments are resolved before the scope check: "/data/../etc/x" is tested as "/etc/x". The
  // normalized path is also what is returned, so callers work on the same path that was checked.
  const fs::path path = path_argument(call.arguments().string(key)).lexically_normal();
  if (!call.scopes.allows_path(path)) throw CommandError("forbidden path: " + path.string());
  return path;
}

nlohmann::json FsService::run(const framework::ServiceCall& call) {
  const std::string& op = call.operation;
  const auto args = call.arguments();
  std::error_code error;
  if (op == "read_file") return bytes_to_json(read_all(scoped_path(call, "path")));
  if (op == "read_text_file") return read_all(scoped_path(call, "path"));
  if (op == "write_file") {
    const auto path = scoped_path(call, "path");
    // The path was checked first, so a forbidden path is reported before malformed data is.
    write_all(path, bytes_from_json(call.key(), args.value("data")), call.args);
    return nullptr;
  }
  if (op == "write_text_file") {
    const auto path = scoped_path(call, "path");
    write_all(path, args.string("data"), call.args);
    return nullptr;
  }
  // With the error argument a failed lookup answers false instead of throwing.
  if (op == "exists") return fs::exists(scoped_path(call, "path"), error);
  if (op == "mkdir") {
    const auto path = scoped_path(call, "path");
    const bool made =
        option(call.args, "recursive") ? fs::create_directories(path, error) : fs::create_directory(path, error);
    // Both create functions return false without an error when the directory already exists. That
    // is a failure for a plain mkdir but a success for a recursive one.
    if (error || (!made && !option(call.args, "recursive"))) {
      throw CommandError("failed to create directory " + path.string() + ": " +
                         (error ? error.message() : "it already exists"));
    }
    return nullptr;
  }
  if (op == "remove") {
    const auto path = scoped_path(call, "path");
    // symlink_status looks at the link itself, so a link whose target is gone still counts as
    // present and can be removed.
    if (!fs::exists(fs::symlink_status(path)))
      throw CommandError("failed to remove " + path.string() + ": no such file");
    // Without recursive, a directory that still has entries is an error, since fs::remove deletes
    // only files and empty directories.
    if (option(call.args, "recursive")) {
      fs::remove_all(path, error);
    } else {
      fs::remove(path, error);
    }
    if (error) throw CommandError("failed to remove " + path.string() + ": " + error.message());
    return nullptr;
  }
  if (op == "rename" || op == "copy_file") {
    const bool rename = op == "rename";
    const auto from = scoped_path(call, rename ? "oldPath" : "fromPath");
    // Both paths must pass the scope check before either file is touched.
    const auto to = scoped_path(call, rename ? "newPath" : "toPath");
    if (rename) {
      fs::rename(from, to, error);
    } else {
      fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
    }
    if (error)
      throw CommandError("failed to " + op + " " + from.string() + " to " + to.string() + ": " + error.message());
    return nullptr;
  }
  if (op == "read_dir") return dir_entries(scoped_path(call, "path"));
  if (op == "truncate") {
    const auto path = scoped_path(call, "path");
    // A missing or null len means 0 and empties the file; a len beyond the current size extends it
    // with zero bytes.
    const auto length = args.has("len") && !call.args["len"].is_null() ? args.integer("len") : 0;
    if (length < 0) throw CommandError("length must not be negative");
    fs::resize_file(path, static_cast<std::uintmax_t>(length), error);
    if (error) throw CommandError("failed to truncate " + path.string() + ": " + error.message());
    return nullptr;
  }
  if (op == "open") return open(call, false);
  if (op == "create") return open(call, true);
  if (op == "write") return write_to_handle(call);
  if (op == "ftruncate") return truncate_handle(call);
  if (op == "close") return close_handle(call);
  throw framework::unknown_operation(call);
}

nlohmann::json FsService::open(const framework::ServiceCall& call, bool create_only) {
  const auto path = scoped_path(call, "path");
  const bool write = create_only || option(call.args, "write") || option(call.args, "append");
  const bool append = option(call.args, "append");
  const bool create = create_only || option(call.args, "create") || option(call.args, "createNew");
  const bool create_new = option(call.args, "createNew");
  const bool truncate = create_only || option(call.args, "truncate");
  // Reading is the default only when no writing was asked for, so a call without options opens for
  // reading.
  const bool read = option(call.args, "read", !write);
  if (create_new && fs::exists(path))
    throw CommandError("failed to create file " + path.string() + ": it already exists");
  if (!fs::exists(path)) {
    if (!create) throw CommandError("failed to open file " + path.string() + ": no such file");
    // Modes "rb" and "r+b" don't create files, so a missing one is first created empty; the
    // temporary stream closes it at once.
    std::ofstream(path, std::ios::binary);
  }
  // No options give "rb", {"write":true} gives "r+b" and keeps the content,
  // {"append":true,"read":true} gives "a+b", and create gives "wb". append is tested first, so
  // truncate has no effect beside it.
  const char* mode = append ? (read ? "a+b" : "ab") : truncate ? (read ? "w+b" : "wb") : write ? "r+b" : "rb";
  std::FILE* file = std::fopen(path.c_str(), mode);
  if (!file) fail("open file", path);
  std::lock_guard lock(mutex_);
  const std::uint32_t id = next_handle_++;
  // The deleter closes the file once the last shared_ptr is gone, be it the table's or that of a
  // running operation.
  handles_[id] = std::shared_ptr<std::FILE>(file, [](std::FILE* f) { std::fclose(f); });
  return id;
}

// Hands out shared ownership, so the file stays open for the caller even if another thread closes
// the handle meanwhile. The lock covers the lookup, not the file work that follows.
std::shared_ptr<std::FILE> FsService::handle_of(const framework::ServiceCall& call) {
  const auto rid = call.arguments().integer("rid");
  std::lock_guard lock(mutex_);
  // Zero and negative numbers are refused before the cast, which would turn -1 into 4294967295.
  auto it = rid > 0 ? handles_.find(static_cast<std::uint32_t>(rid)) : handles_.end();
  if (it == handles_.end()) throw CommandError("no open file with handle " + std::to_string(rid));
  return it->second;
}

nlohmann::json FsService::write_to_handle(const framework::ServiceCall& call) {
  auto file = handle_of(call);
  const std::string bytes = bytes_from_json(call.key(), call.arguments().value("data"));
  const std::size_t written = std::fwrite(bytes.data(), 1, bytes.size(), file.get());
  // fwrite may only fill the buffer; the flush hands the bytes to the system and brings out errors
  // while the page can still be told.
  if (written != bytes.size() || std::fflush(file.get()) != 0) {
    throw CommandError(std::string("failed to write file: ") + std::strerror(errno));
  }
  return written;
}

nlohmann::json FsService::truncate_handle(const framework::ServiceCall& call) {
  auto file = handle_of(call);
  const auto length = call.arguments().has("len") ? call.arguments().integer("len") : 0;
  if (length < 0) throw CommandError("length must not be negative");
  // Buffered bytes must reach the descriptor before the cut, or a later flush could write them
  // afterwards and lengthen the file again.
  std::fflush(file.get());
  if (::ftruncate(fileno(file.get()), length) != 0) {
    throw CommandError(std::string("failed to truncate file: ") + std::strerror(errno));
  }
  return nullptr;
}

nlohmann::json FsService::close_handle(const framework::ServiceCall& call) {
  const auto rid = call.arguments().integer("rid");
  std::lock_guard lock(mutex_);
  // Erasing drops just the table's reference. A write already running on this handle finishes
  // first, and the file is closed when that write lets go. Closing the same handle again is an
  // error.
  if (rid <= 0 || handles_.erase(static_cast<std::uint32_t>(rid)) == 0) {
    throw CommandError("no open file with handle " + std::to_string(rid));
  }
  return nullptr;
}

}  // namespace vornhal::services
