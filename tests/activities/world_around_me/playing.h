// What the players and the tests of the world around me share.
#pragma once

#include <algorithm>

#include "tests/support/game.h"

namespace tamblo::around_me {

inline constexpr const char* kTick = "checkmark.png";
inline constexpr const char* kCross = "Wrongcheckmark.png";
inline constexpr const char* kWrongSound = "C_sound1.mp3";
// Nothing stands in this corner of any screen.
inline constexpr Vec2 kNowhere{1, 1};

// The first number in a file's name.
inline int numberIn(const std::string& name) {
    return std::stoi(name.substr(name.find_first_of("0123456789")));
}

// Lets any celebration and entrance pass, and lets go of whatever a lost finger still holds.
inline void calmDown(Game& game) {
    game.wait(1);
    game.tap(kNowhere);
    game.wait(6);
}

MATCHER(IsPraise, "") {
    const Texts praise{"Excellent.mp3",  "thatsGreat.mp3",  "awesome1.mp3",     "excellent_01.mp3",
                       "fantastic.mp3",  "good_job_01.mp3", "nice.mp3",         "Awesome.mp3",
                       "perfect-04.mp3", "Superb.mp3",      "well_done_01.mp3", "woow_01.mp3"};
    return std::ranges::count(praise, arg) > 0;
}

}  // namespace tamblo::around_me
