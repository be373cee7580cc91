// Typed access to a command's JSON arguments, and the error a command answers with.
//
// A command handler reads its arguments through these helpers; a missing key or a
// value of the wrong JSON type throws CommandError with the text the page receives:
//   invalid args `<key>` for command `<command>`: <reason>
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace vornhal::framework {

// An error answered to the page; what() is the exact text it receives.
class CommandError : public std::runtime_error {
 public:
  explicit CommandError(const std::string& message) : std::runtime_error(message) {}
};

namespace detail {

inline std::string json_type_name(const nlohmann::json& value) {
  if (value.is_number_integer() || value.is_number_unsigned()) return "integer";
  if (value.is_number_float()) return "floating point number";
  return value.type_name();  // "null", "boolean", "string", "array", "object"
}

[[noreturn]] inline void throw_invalid_arg(std::string_view command, std::string_view key, std::string_view reason) {
  std::string text = "invalid args `";
  text.append(key).append("` for command `").append(command).append("`: ").append(reason);
  throw CommandError(text);
}

[[noreturn]] inline void throw_missing_arg(std::string_view command, std::string_view key) {
  std::string reason = "command ";
  reason.append(command).append(" missing required key ").append(key);
  throw_invalid_arg(command, key, reason);
}

[[noreturn]] inline void throw_wrong_type(std::string_view command, std::string_view key, const nlohmann::json& value,
                                          std::string_view expected) {
  std::string reason = "invalid type: ";
  reason.append(json_type_name(value)).append(", expected ").append(expected);
  throw_invalid_arg(command, key, reason);
}

// The value under key, or nullptr when args is not an object or the key is absent.
inline const nlohmann::json* find_arg(const nlohmann::json& args, std::string_view key) {
  if (!args.is_object()) return nullptr;
  auto it = args.find(key);
  return it == args.end() ? nullptr : &*it;
}

}  // namespace detail

// Reads typed arguments of one command. The command name is used in error texts.
class CommandArgs {
 public:
  CommandArgs(std::string command, const nlohmann::json& args) : command_(std::move(command)), args_(args) {}

  const std::string& command() const { return command_; }
  const nlohmann::json& json() const { return args_; }
  bool has(std::string_view key) const { return detail::find_arg(args_, key) != nullptr; }

  std::string string(std::string_view key) const {
    const auto& v = require(key);
    if (!v.is_string()) detail::throw_wrong_type(command_, key, v, "a string");
    return v.get<std::string>();
  }

  double number(std::string_view key) const {
    const auto& v = require(key);
    if (!v.is_number()) detail::throw_wrong_type(command_, key, v, "a number");
    return v.get<double>();
  }

  std::int64_t integer(std::string_view key) const {
    const auto& v = require(key);
    if (v.is_number_unsigned()) {
      auto u = v.get<std::uint64_t>();
      if (u > static_cast<std::uint64_t>(INT64_MAX)) detail::throw_invalid_arg(command_, key, "integer out of range");
      return static_cast<std::int64_t>(u);
    }
    if (!v.is_number_integer()) detail::throw_wrong_type(command_, key, v, "an integer");
    return v.get<std::int64_t>();
  }

  bool boolean(std::string_view key) const {
    const auto& v = require(key);
    if (!v.is_boolean()) detail::throw_wrong_type(command_, key, v, "a boolean");
    return v.get<bool>();
  }

  const nlohmann::json& object(std::string_view key) const {
    const auto& v = require(key);
    if (!v.is_object()) detail::throw_wrong_type(command_, key, v, "a map");
    return v;
  }

  const nlohmann::json& array(std::string_view key) const {
    const auto& v = require(key);
    if (!v.is_array()) detail::throw_wrong_type(command_, key, v, "a sequence");
    return v;
  }

  // Optional forms: absent or null gives nullopt; a present value of the wrong type still throws.
  std::optional<std::string> optional_string(std::string_view key) const {
    if (is_absent(key)) return std::nullopt;
    return string(key);
  }
  std::optional<double> optional_number(std::string_view key) const {
    if (is_absent(key)) return std::nullopt;
    return number(key);
  }
  std::optional<bool> optional_boolean(std::string_view key) const {
    if (is_absent(key)) return std::nullopt;
    return boolean(key);
  }

  // Any JSON value present under key (null included).
  const nlohmann::json& value(std::string_view key) const { return require(key); }

 private:
  const nlohmann::json& require(std::string_view key) const {
    const auto* v = detail::find_arg(args_, key);
    if (!v) detail::throw_missing_arg(command_, key);
    return *v;
  }
  bool is_absent(std::string_view key) const {
    const auto* v = detail::find_arg(args_, key);
    return !v || v->is_null();
  }

  std::string command_;
  const nlohmann::json& args_;
};

// The lenient reading of an option object: the text under key, or fallback when
// the key is absent or holds anything but a text (options never fail a call).
inline std::string text_option(const nlohmann::json& options, std::string_view key, std::string fallback = {}) {
  if (!options.is_object()) return fallback;
  auto it = options.find(key);
  return it != options.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// Shorthands for one-off reads.
inline std::string arg_string(std::string_view command, const nlohmann::json& args, std::string_view key) {
  return CommandArgs(std::string(command), args).string(key);
}
inline double arg_number(std::string_view command, const nlohmann::json& args, std::string_view key) {
  return CommandArgs(std::string(command), args).number(key);
}

}  // namespace vornhal::framework
