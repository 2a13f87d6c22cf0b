// Random draws that do not repeat until `limit` of them have been made. Then the history starts
// afresh, and the first new draw may be anything, even the last one again.
#pragma once

#include <functional>
#include <vector>

namespace tamblo {

class NoRepeatPick {
public:
    explicit NoRepeatPick(int limit) : historyLimit(static_cast<std::size_t>(limit)) {}

    // Remembers the value and answers true, unless it is a repeat.
    bool accept(int value);
    // Draws until a value is accepted. The pool must hold at least `limit` values.
    int pick(const std::function<int()>& draw);
    // 0 to count - 1, drawn with arc4random.
    int pickBelow(int count);

private:
    std::size_t historyLimit;
    std::vector<int> history;
};

}  // namespace tamblo
