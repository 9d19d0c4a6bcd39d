/*
 * Builds the English words from two tables, then offers them to the catalogue as the fallback for
 * the number's own entry.
 */
#include "promo/NumberWords.h"

#include "engine/text/Catalogue.h"

namespace promo {

std::string numberWords(int n) {
  static const char* const kSmall[] = {"zero",     "one",     "two",     "three",     "four",     "five",    "six",
                                       "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
                                       "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
  static const char* const kTens[] = {"",      "",      "twenty",  "thirty", "forty",
                                      "fifty", "sixty", "seventy", "eighty", "ninety"};
  if (n < 0 || n > 99) return "";
  // Numbers below 20 leave here, so the tens table is read only from index 2 on.
  if (n < 20) return kSmall[n];
  std::string words = kTens[n / 10];
  // 56 gives "fifty" + "-" + "six"; 40 has no remainder and stays "forty".
  if (n % 10) words += std::string("-") + kSmall[n % 10];
  return words;
}

std::string numberWords(int n, const engine::Catalogue& words) {
  std::string english = numberWords(n);
  // A number out of range returns before any catalogue key is made for it.
  if (english.empty()) return english;
  return words.tr("gate.number." + std::to_string(n), english);
}

}  // namespace promo
