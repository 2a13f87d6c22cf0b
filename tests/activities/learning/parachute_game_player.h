// Plays the parachute game, going only by what is on screen.
#pragma once

#include "common/numbered.h"
#include "tests/support/game.h"

namespace tamblo {

// The animal, 1 to 8, in a picture of the game.
inline int parachuteAnimalIn(const Sprite& sprite) {
    return std::stoi(sprite.picture().substr(sprite.picture().rfind('_') + 1));
}

// Drags the animal on offer to its outline, and answers whether it was taken on board.
inline bool matchOfferedAnimal(Game& game) {
    if (!game.shows("Prsht_Big_obj_*")) return false;
    const int animal = parachuteAnimalIn(game.sprite("Prsht_Big_obj_*"));
    const Vec2 outline = game.centreOf(numbered("Prsht_shape_%d.png", animal));
    game.down(game.centreOf("Prsht_Big_obj_*"));
    game.move(outline);
    game.up(outline);
    return game.shows(numbered("Prsht_obj_%d.png", animal));
}

// Plays until the score goes up. If a popup is open or opens, a new game is started from it first.
inline void finishParachuteRound(Game& game) {
    const auto score = [&] { return game.labels().at(1); };
    std::string before = score();
    for (int tries = 0; tries < 200 && score() == before; ++tries) {
        if (game.shows("refreshBtn.png")) {
            game.wait(1);
            game.tap("refreshBtn.png");
            before = score();
        }
        matchOfferedAnimal(game);
        game.wait(0.2);
    }
    ASSERT_NE(score(), before) << "The parachutes' round did not end";
}

}  // namespace tamblo
