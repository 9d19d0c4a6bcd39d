#pragma once
#include <string>

namespace engine {
class Catalogue;
}

namespace promo {

// What the grown-ups' gate asks, written out in words so that a child who knows the digits
// cannot copy a sum off the screen: a number to type, a sum or a product.
struct GateQuestion {
  enum class Kind { Number, Sum, Product };
  Kind kind = Kind::Sum;
  int a = 0;
  int b = 0;  // unused for a number to type

  int answer() const;
  // "Type the number fifty-six", "seven times eight", "forty plus seventeen"; in the catalogue's
  // language when one is given.
  std::string text() const;
  std::string text(const engine::Catalogue& words) const;
  // The same words in two lines, broken where a reader pauses ("sixty-two" / "plus thirty-six"),
  // never inside a number.
  std::string lines() const;
  std::string lines(const engine::Catalogue& words) const;
  bool operator==(const GateQuestion&) const = default;
};

}  // namespace promo
