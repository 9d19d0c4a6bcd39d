#pragma once
#include <string>

namespace engine {
class Catalogue;
}

namespace promo {

// A whole number from 0 to 99 in English words, as a grown-up reads it aloud: "seven",
// "seventeen", "forty", "fifty-six". Numbers outside that range come back empty.
std::string numberWords(int n);
// The same number in the catalogue's language: its entry gate.number.N, else the English words.
std::string numberWords(int n, const engine::Catalogue& words);

}  // namespace promo
