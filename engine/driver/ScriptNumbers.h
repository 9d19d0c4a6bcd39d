#pragma once
#include <cmath>
#include <optional>
#include <string>

#include "engine/inspect/Value.h"

namespace engine {

// A number as script lines write it (3, -0.5, 1e3); nothing for anything else.
inline std::optional<double> parseScriptNumber(const std::string& text) {
  auto v = Value::parseLiteral(text);
  if (!v || v->kind() != Value::Kind::Number) return std::nullopt;
  return v->asNumber();
}

// A whole number from 0 up to max, as script lines write counts; nothing for anything else.
inline std::optional<long long> parseScriptCount(const std::string& text, long long max) {
  auto n = parseScriptNumber(text);
  if (!n || *n < 0 || *n > static_cast<double>(max) || std::floor(*n) != *n) return std::nullopt;
  return static_cast<long long>(*n);
}

}  // namespace engine
