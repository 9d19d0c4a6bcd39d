#pragma once
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

// A value a script reads or writes: null, true/false, a number, a text or a list of values.
//
// Printed form: null, true, false; numbers in plain decimal with no trailing zeros (3, 0.5,
// -12.25; at most six decimals, the precision scripts compare at); texts in double quotes with
// \" \\ \n escaped ("hello"); lists as [1, "a", null].
class Value {
 public:
  enum class Kind { Null, Bool, Number, Text, List };

  // null; then one constructor per kind (any arithmetic type but bool makes a number).
  Value() = default;
  Value(std::nullptr_t) {}
  Value(bool b) : v_(b) {}
  template <class T>
  requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) Value(T n) : v_(static_cast<double>(n)) {}
  Value(std::string text) : v_(std::move(text)) {}
  Value(const char* text) : v_(std::string(text)) {}
  Value(std::vector<Value> list) : v_(std::move(list)) {}

  // Which of the five kinds this value is.
  Kind kind() const { return static_cast<Kind>(v_.index()); }
  bool isNull() const { return kind() == Kind::Null; }
  // The content; only valid for a value of that kind.
  bool asBool() const { return std::get<bool>(v_); }
  double asNumber() const { return std::get<double>(v_); }
  const std::string& asText() const { return std::get<std::string>(v_); }
  const std::vector<Value>& asList() const { return std::get<std::vector<Value>>(v_); }

  // The printed form (see above).
  std::string format() const;
  // Reads one literal as scripts write it: a number, true, false, null or a double-quoted text
  // (with \" \\ \n escapes); nothing when the text is none of these.
  static std::optional<Value> parseLiteral(const std::string& text);
  // The kind's name for messages ("a number", "a text", ...).
  static const char* kindName(Kind kind);

 private:
  std::variant<std::monostate, bool, double, std::string, std::vector<Value>> v_;
};

// How numbers are compared: equal when they differ by no more than this.
inline constexpr double kNumberTolerance = 1e-6;

// The comparisons of an expect line.
enum class CompareOp { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual, Contains, NotContains };

// The operator written as in scripts ("==", "contains", ...), or nothing.
std::optional<CompareOp> parseCompareOp(const std::string& text);
// The operator as scripts write it.
const char* compareOpText(CompareOp op);
// Every operator as scripts write it, for messages: "==, !=, <, <=, >, >=, contains, !contains".
const char* compareOpList();

// Compares actual against expected:
// - == and != hold between values of the same kind (numbers within kNumberTolerance, lists
//   element by element); values of different kinds are unequal;
// - < <= > >= order two numbers (with the tolerance) or two texts (byte order);
// - contains and !contains test a text for a substring, or a list for an element equal to expected.
// Returns whether the comparison holds, or nothing with *problem set when op does not apply to
// these kinds (ordering a text against a number, "contains" on a number).
std::optional<bool> compareValues(const Value& actual, CompareOp op, const Value& expected, std::string* problem);

}  // namespace engine
