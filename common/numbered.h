// Names and texts with numbers in them.
#pragma once

#include <string>
#include <vector>

namespace tamblo {

// Fills each "%d" of the pattern in turn: numbered("wild_%d_%d.png", 3, 1) is "wild_3_1.png".
template <class... Numbers>
std::string numbered(std::string pattern, Numbers... numbers) {
    (pattern.replace(pattern.find("%d"), 2, std::to_string(numbers)), ...);
    return pattern;
}

// The pattern filled with each number from `first` to `last`, such as an animation's frames.
inline std::vector<std::string> numberedRange(const std::string& pattern, int first, int last) {
    std::vector<std::string> names;
    for (int number = first; number <= last; ++number) names.push_back(numbered(pattern, number));
    return names;
}

}  // namespace tamblo
