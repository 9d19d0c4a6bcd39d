/*
 * Prints values, reads literals back and compares two values under an operator. Operator text is
 * turned into a CompareOp through one table, and compareValues then sends each operator to
 * equality, ordering or containment. Equality, ordering and list search share the same number
 * tolerance, so they agree on when two numbers are equal. Ordering and containment can fail for
 * unsuitable kinds; that failure travels up as an empty optional, with the reason written to the
 * caller's string.
 */
#include "engine/inspect/Value.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {

// Prints six decimals, then trims: 3.000000 becomes "3." and then "3", while 0.500000 becomes
// "0.5".
std::string formatNumber(double n) {
  if (std::isnan(n)) return "NaN";
  if (std::isinf(n)) return n > 0 ? "Infinity" : "-Infinity";
  // The largest double has 309 digits before the point, so sign, point and six decimals still fit.
  char buf[400];
  std::snprintf(buf, sizeof buf, "%.6f", n);
  std::string s = buf;
  while (s.back() == '0') s.pop_back();
  // The point stops the zero trimming above, so 100.000000 keeps the zeros of its whole part.
  if (s.back() == '.') s.pop_back();
  // A tiny negative such as -0.0000001 rounds to "-0.000000" and is trimmed to "-0".
  if (s == "-0") s = "0";
  return s;
}

// Escapes exactly what parseLiteral undoes, so a printed text reads back unchanged and stays on
// one line.
std::string quote(const std::string& text) {
  std::string s = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') s += '\\';
    if (c == '\n') {
      s += "\\n";
      continue;
    }
    s += c;
  }
  return s + "\"";
}

// The exact test comes first because two equal infinities differ by NaN, which would fail the
// tolerance.
bool numbersEqual(double a, double b) { return a == b || std::fabs(a - b) <= kNumberTolerance; }

// Kinds must match before any content is read, since each accessor is valid for its own kind only.
// Lists recurse, so nested numbers get the tolerance too.
bool valuesEqual(const Value& a, const Value& b) {
  if (a.kind() != b.kind()) return false;
  switch (a.kind()) {
    case Value::Kind::Null: return true;
    case Value::Kind::Bool: return a.asBool() == b.asBool();
    case Value::Kind::Number: return numbersEqual(a.asNumber(), b.asNumber());
    case Value::Kind::Text: return a.asText() == b.asText();
    case Value::Kind::List: {
      const auto &x = a.asList(), &y = b.asList();
      if (x.size() != y.size()) return false;
      for (size_t i = 0; i < x.size(); i++)
        if (!valuesEqual(x[i], y[i])) return false;
      return true;
    }
  }
  return false;
}

struct OpName {
  CompareOp op;
  const char* text;
};
// Used in both directions, by parseCompareOp and compareOpText. compareOpList holds its own copy
// of the spellings, so a new operator has to be added there as well.
constexpr OpName kOps[] = {{CompareOp::Equal, "=="},
                           {CompareOp::NotEqual, "!="},
                           {CompareOp::Less, "<"},
                           {CompareOp::LessEqual, "<="},
                           {CompareOp::Greater, ">"},
                           {CompareOp::GreaterEqual, ">="},
                           {CompareOp::Contains, "contains"},
                           {CompareOp::NotContains, "!contains"}};

}  // namespace

std::string Value::format() const {
  switch (kind()) {
    case Kind::Null: return "null";
    case Kind::Bool: return asBool() ? "true" : "false";
    case Kind::Number: return formatNumber(asNumber());
    case Kind::Text: return quote(asText());
    case Kind::List: {
      std::string s = "[";
      for (size_t i = 0; i < asList().size(); i++) s += (i ? ", " : "") + asList()[i].format();
      return s + "]";
    }
  }
  return "";
}

// Accepts a literal only if the whole text is one. Lists, NaN and Infinity can be printed by
// format() but are not read back here.
std::optional<Value> Value::parseLiteral(const std::string& text) {
  if (text == "null") return Value();
  if (text == "true") return Value(true);
  if (text == "false") return Value(false);
  // The length check keeps a lone quote from serving as both the opening and the closing one.
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
    std::string s;
    for (size_t i = 1; i + 1 < text.size(); i++) {
      char c = text[i];
      if (c == '"') return std::nullopt;  // an unescaped quote inside
      if (c == '\\') {
        // In the four characters "a\" the backslash is at i = 2, and 2 + 2 >= 4 rejects it.
        if (i + 2 >= text.size()) return std::nullopt;  // the escape would eat the closing quote
        char e = text[++i];
        if (e == 'n')
          s += '\n';
        else if (e == '"' || e == '\\')
          s += e;
        else
          return std::nullopt;
        continue;
      }
      s += c;
    }
    return Value(std::move(s));
  }
  // strtod skips leading spaces, and on an empty text it stops at the end with 0, which the check
  // below would accept.
  if (text.empty() || std::isspace(static_cast<unsigned char>(text[0]))) return std::nullopt;
  char* end = nullptr;
  double n = std::strtod(text.c_str(), &end);
  // Rejects trailing characters: "12px" stops at the p.
  if (end != text.c_str() + text.size()) return std::nullopt;
  // strtod also reads "nan", "inf" and hexadecimal; scripts write plain decimals only.
  for (char c : text)
    if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'))
      return std::nullopt;
  return Value(n);
}

const char* Value::kindName(Kind kind) {
  switch (kind) {
    case Kind::Null: return "null";
    case Kind::Bool: return "a true/false value";
    case Kind::Number: return "a number";
    case Kind::Text: return "a text";
    case Kind::List: return "a list";
  }
  return "";
}

std::optional<CompareOp> parseCompareOp(const std::string& text) {
  for (const auto& o : kOps)
    if (text == o.text) return o.op;
  return std::nullopt;
}

const char* compareOpText(CompareOp op) {
  for (const auto& o : kOps)
    if (o.op == op) return o.text;
  return "?";
}

const char* compareOpList() { return "==, !=, <, <=, >, >=, contains, !contains"; }

namespace {

// Lets a caller report a failure and return in one statement; problem may be null when the reason
// is not wanted.
std::optional<bool> failWith(std::string* problem, std::string why) {
  if (problem) *problem = std::move(why);
  return std::nullopt;
}

// -1, 0, 1: actual before, equal to, after expected; nothing when the two cannot be ordered.
std::optional<int> orderOf(const Value& actual, const Value& expected) {
  using K = Value::Kind;
  if (actual.kind() == K::Number && expected.kind() == K::Number) {
    double a = actual.asNumber(), b = expected.asNumber();
    // Tolerance is applied before order, so 1 against 1.0000005 gives 0: < is false and <= is
    // true.
    return numbersEqual(a, b) ? 0 : (a < b ? -1 : 1);
  }
  if (actual.kind() == K::Text && expected.kind() == K::Text) {
    // Texts are ordered by bytes even when they look like numbers, so "10" comes before "9".
    int c = actual.asText().compare(expected.asText());
    return c == 0 ? 0 : (c < 0 ? -1 : 1);
  }
  return std::nullopt;
}

std::optional<bool> compareOrder(const Value& actual, CompareOp op, const Value& expected, std::string* problem) {
  const std::optional<int> order = orderOf(actual, expected);
  if (!order)
    return failWith(problem, std::string("cannot order ") + Value::kindName(actual.kind()) + " against " +
                                 Value::kindName(expected.kind()) + "; ordering needs two numbers or two texts");
  if (op == CompareOp::Less) return *order < 0;
  if (op == CompareOp::LessEqual) return *order <= 0;
  if (op == CompareOp::Greater) return *order > 0;
  // Only GreaterEqual is left, because compareValues passes just the four ordering operators.
  return *order >= 0;
}

// A text accepts only a text to look for, and an empty one is found in every text. A list accepts
// any kind, and elements of another kind simply do not match.
std::optional<bool> contains(const Value& actual, const Value& expected, std::string* problem) {
  using K = Value::Kind;
  if (actual.kind() == K::Text) {
    if (expected.kind() != K::Text)
      return failWith(
          problem, std::string("a text contains texts, not ") + Value::kindName(expected.kind()) + "; quote the value");
    return actual.asText().find(expected.asText()) != std::string::npos;
  }
  if (actual.kind() == K::List) {
    bool found = false;
    for (const auto& e : actual.asList())
      if (valuesEqual(e, expected)) found = true;
    return found;
  }
  return failWith(problem,
                  std::string("contains needs a text or a list, the value is ") + Value::kindName(actual.kind()));
}

}  // namespace

std::optional<bool> compareValues(const Value& actual, CompareOp op, const Value& expected, std::string* problem) {
  switch (op) {
    case CompareOp::Equal: return valuesEqual(actual, expected);
    case CompareOp::NotEqual: return !valuesEqual(actual, expected);
    case CompareOp::Less:
    case CompareOp::LessEqual:
    case CompareOp::Greater:
    case CompareOp::GreaterEqual: return compareOrder(actual, op, expected, problem);
    case CompareOp::Contains:
    case CompareOp::NotContains: {
      const std::optional<bool> found = contains(actual, expected, problem);
      // Failure must leave before the negation below, or !contains on a number would count as true
      // instead of as an error.
      if (!found) return std::nullopt;
      return op == CompareOp::Contains ? *found : !*found;
    }
  }
  return failWith(problem, "unknown comparison");
}

}  // namespace engine
