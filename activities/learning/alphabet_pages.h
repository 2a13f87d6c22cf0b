// What the 26 pages of the alphabet book show and say.
#pragma once

#include <string>
#include <vector>

namespace tamblo {

inline constexpr int kFirstAlphabetPage = 1;
inline constexpr int kLastAlphabetPage = 26;

struct AlphabetPage {
    std::string word;
    std::string nameSound;
    // In playing order. A picture that has no animation is a single frame.
    std::vector<std::string> frames;
    float secondsPerFrame;
};

AlphabetPage alphabetPage(int page);

}  // namespace tamblo
