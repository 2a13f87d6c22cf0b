// Plays the animal partners.
#pragma once

#include "common/numbered.h"
#include "tests/activities/world_around_me/playing.h"

namespace tamblo {
namespace around_me {

inline std::string shadowOf(const std::string& animal) {
    return numbered("wild_%d_2.png", numberIn(animal));
}

inline void dragAnimalsToShadows(Game& game) {
    for (const std::string& animal : game.pictures("wild_*_1.png")) {
        if (game.shows(shadowOf(animal))) game.drag(animal, game.centreOf(shadowOf(animal)));
    }
}

// It is the back button's picture, mirrored.
inline bool showsNextButton(const Game& game) {
    return game.sprite("Level_Screennext_button.png").isFlippedX();
}

}  // namespace around_me

// Ends with the next round ready to play.
inline void finishAnimalPartnersRound(Game& game) {
    around_me::calmDown(game);
    around_me::dragAnimalsToShadows(game);
    game.wait(4.1);
    ASSERT_TRUE(around_me::showsNextButton(game));
    game.tap("Level_Screennext_button.png");
    game.wait(1);
    ASSERT_THAT(game.sprites("wild_*_2.png"), SizeIs(2));
}

}  // namespace tamblo
