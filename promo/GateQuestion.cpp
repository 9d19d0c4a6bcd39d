/*
 * Turns a question's kind and two numbers into the expected answer and the wording shown. The
 * overloads without a catalogue pass an empty one on, and text() is built from lines(), so both
 * forms share the same catalogue entries.
 */
#include "promo/GateQuestion.h"

#include <algorithm>

#include "engine/text/Catalogue.h"
#include "promo/NumberWords.h"

namespace promo {

namespace {

const engine::Catalogue& sourceWords() {
  static const engine::Catalogue source;
  return source;
}

}  // namespace

int GateQuestion::answer() const {
  switch (kind) {
    case Kind::Number: return a;
    case Kind::Sum: return a + b;
    case Kind::Product: return a * b;
  }
  return 0;
}

std::string GateQuestion::text() const { return text(sourceWords()); }

std::string GateQuestion::text(const engine::Catalogue& words) const {
  std::string spoken = lines(words);
  // Only the break differs: "seven\ntimes eight" becomes "seven times eight".
  std::replace(spoken.begin(), spoken.end(), '\n', ' ');
  return spoken;
}

std::string GateQuestion::lines() const { return lines(sourceWords()); }

std::string GateQuestion::lines(const engine::Catalogue& words) const {
  // Both numbers are worded whatever the kind; for Number, b is 0 and the English pattern has no
  // {b} to take it.
  const std::vector<std::pair<std::string_view, std::string>> numbers{{"a", numberWords(a, words)},
                                                                      {"b", numberWords(b, words)}};
  switch (kind) {
    case Kind::Number: return engine::fillIn(words.tr("gate.question.number", "Type the number\n{a}"), numbers);
    case Kind::Sum: return engine::fillIn(words.tr("gate.question.sum", "{a}\nplus {b}"), numbers);
    case Kind::Product: return engine::fillIn(words.tr("gate.question.product", "{a}\ntimes {b}"), numbers);
  }
  return "";
}

}  // namespace promo
