// Plays either balloon game by what is on screen.
#pragma once

#include "common/numbered.h"
#include "tests/support/game.h"

namespace tamblo {

// The balloon under a number or a letter, or null once it has popped.
inline const Sprite* balloonUnder(const Game& game, const std::string& sign) {
    const Sprite* behind = nullptr;
    for (const Sprite* sprite : game.sprites()) {
        if (sprite->picture() == sign)
            return behind && behind->picture().starts_with("Balloon_") ? behind : nullptr;
        behind = sprite;
    }
    return nullptr;
}

// Waits until the sign's balloon has come down clear of the back button, and taps it.
inline void popBalloon(Game& game, const std::string& sign) {
    const float withinReach = 0.7f * game.centreOf("Level_Screennext_button.png").y;
    for (int tries = 0; tries < 100 && game.centreOf(sign).y > withinReach; ++tries) game.wait(0.1);
    game.tap(sign);
    ASSERT_EQ(balloonUnder(game, sign), nullptr) << sign << " does not pop";
}

inline void popRemainingBalloons(Game& game, const std::string& signPattern, int count) {
    for (const std::string& sign : numberedRange(signPattern, 1, count)) {
        if (!balloonUnder(game, sign)) continue;
        ASSERT_NO_FATAL_FAILURE(popBalloon(game, sign));
    }
    EXPECT_FALSE(game.shows("Balloon_*"));
}

// Ends with the next round's balloons in the sky.
inline void finishNumberBalloonsRound(Game& game) {
    ASSERT_NO_FATAL_FAILURE(popRemainingBalloons(game, "Number_%d.png", 50));
    for (int frame = 0; frame < 300 && !game.shows("Number_1.png"); ++frame) game.runFrame();
    EXPECT_TRUE(game.shows("Number_1.png")) << "the game does not begin again";
}

// Ends with the tap on Z, since no round follows.
inline void finishLetterBalloonsRound(Game& game) {
    popRemainingBalloons(game, "Tapping_Object_Letter_%d.png", 26);
}

}  // namespace tamblo
