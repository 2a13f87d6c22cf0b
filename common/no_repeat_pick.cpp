/*
 * Rejects values already in the history and redraws until one is new.
 */
#include "common/no_repeat_pick.h"

#include <algorithm>

#include "engine/director.h"

namespace tamblo {

bool NoRepeatPick::accept(int value) {
    // A full history is emptied before the repeat test, so with a limit of 1 every value is
    // accepted.
    if (history.size() >= historyLimit) history.clear();
    if (std::ranges::count(history, value) > 0) return false;
    history.push_back(value);
    return true;
}

int NoRepeatPick::pick(const std::function<int()>& draw) {
    int value = draw();
    while (!accept(value)) value = draw();
    return value;
}

int NoRepeatPick::pickBelow(int count) {
    return pick([count] { return chance().below(count); });
}

}  // namespace tamblo
