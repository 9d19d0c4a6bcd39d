#pragma once
#include <string>

namespace promo {

// A whole number from 0 to 99 in English words, as a grown-up reads it aloud: "seven",
// "seventeen", "forty", "fifty-six". Numbers outside that range come back empty.
std::string numberWords(int n);

}  // namespace promo
