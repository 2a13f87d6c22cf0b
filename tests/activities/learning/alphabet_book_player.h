// Reads the alphabet book by what is on screen.
#pragma once

#include "tests/support/game.h"

namespace tamblo {

// The arrow that points right, or null on the last page.
inline const Sprite* nextPageArrow(const Game& game) {
    for (const Sprite* arrow : game.sprites("BT.png")) {
        if (!arrow->isFlippedX()) return arrow;
    }
    return nullptr;
}

// Listens to the page on show, and then turns it.
inline void turnToNextPage(Game& game) {
    game.wait(3.05);
    const Sprite* arrow = nextPageArrow(game);
    ASSERT_NE(arrow, nullptr);
    game.tap(windowBox(*arrow).centre());
}

// Ends as page Z opens.
inline void finishAlphabetBookRound(Game& game) {
    for (int turns = 0; turns < 25 && nextPageArrow(game); ++turns) turnToNextPage(game);
    EXPECT_TRUE(game.shows("capital _Z.png"));
}

}  // namespace tamblo
