#include "promo/GateQuestion.h"

#include "promo/NumberWords.h"

namespace promo {

int GateQuestion::answer() const {
  switch (kind) {
    case Kind::Number: return a;
    case Kind::Sum: return a + b;
    case Kind::Product: return a * b;
  }
  return 0;
}

std::string GateQuestion::text() const {
  switch (kind) {
    case Kind::Number: return "Type the number " + numberWords(a);
    case Kind::Sum: return numberWords(a) + " plus " + numberWords(b);
    case Kind::Product: return numberWords(a) + " times " + numberWords(b);
  }
  return "";
}

std::string GateQuestion::lines() const {
  switch (kind) {
    case Kind::Number: return "Type the number\n" + numberWords(a);
    case Kind::Sum: return numberWords(a) + "\nplus " + numberWords(b);
    case Kind::Product: return numberWords(a) + "\ntimes " + numberWords(b);
  }
  return "";
}

}  // namespace promo
