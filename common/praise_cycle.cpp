/*
 * Plays praise sounds in list order from a chosen entry, wrapping round at the end; a cycle only
 * views one of the fixed lists below and keeps its own place in it.
 */
#include "common/praise_cycle.h"

#include "engine/director.h"

namespace tamblo {
namespace {

constexpr const char* kUsualPraise[] = {
    "Excellent.mp3",    "thatsGreat.mp3",   "awesome1.mp3", "excellent_01.mp3", "fantastic.mp3",
    "good_job_01.mp3",  "nice.mp3",         "Awesome.mp3",  "perfect-04.mp3",   "Superb.mp3",
    "excellent_01.mp3", "well_done_01.mp3", "woow_01.mp3",
};

constexpr const char* kShortPraise[] = {
    "woow_01.mp3",    "excellent_01.mp3", "fantastic.mp3", "good_job_01.mp3", "nice.mp3",
    "perfect-04.mp3", "Excellent.mp3",    "Superb.mp3",    "thatsGreat.mp3",  "well_done_01.mp3",
};

constexpr int kUsualCount = std::size(kUsualPraise);

}  // namespace

PraiseCycle PraiseCycle::startingAt(int entry) {
    // Entries count from 1 but the list from 0, so entry 13 starts at index 12.
    if (entry < 1 || entry > kUsualCount) return {};
    return {kUsualPraise, entry - 1};
}

PraiseCycle PraiseCycle::startingAnywhere() { return startingAt(chance().fromOneTo(kUsualCount)); }

PraiseCycle PraiseCycle::shortList() {
    return {kShortPraise, chance().below(std::size(kShortPraise))};
}

void PraiseCycle::sayNext() {
    if (list.empty()) return;
    audio().playEffect(list[nextEntry]);
    // After index 12 of the usual thirteen comes 13 % 13 = 0, the first entry again.
    nextEntry = (nextEntry + 1) % static_cast<int>(list.size());
}

}  // namespace tamblo
