// Plays the body builder.
#pragma once

#include "tests/activities/world_around_me/playing.h"

namespace tamblo {
namespace around_me {

// Takes a part from its icon and rubs it all over the silhouette, as a child who is unsure would.
inline void rubOverSilhouette(Game& game, const std::string& icon) {
    const Rect body = windowBox(game.sprite("body_shadow_png.png"));
    game.down(game.centreOf(icon));
    for (const float up : {0.2f, 0.4f, 0.55f, 0.8f}) {
        for (const float across : {0.15f, 0.4f, 0.6f, 0.85f})
            game.move(body.origin + Vec2{across * body.size.width, up * body.size.height});
    }
    game.up(body.centre());
}

}  // namespace around_me

// Ends with the next body ready to build.
inline void finishBodyBuilderRound(Game& game) {
    around_me::calmDown(game);
    for (int part = 0; part < 7 && game.shows("*_icon*"); ++part) {
        around_me::rubOverSilhouette(game, game.sprite("*_icon*").picture());
        game.wait(1.6);
    }
    ASSERT_TRUE(game.shows("body_png.png"));
    game.wait(4);
    ASSERT_THAT(game.sprites("*_icon*"), SizeIs(6));
}

}  // namespace tamblo
