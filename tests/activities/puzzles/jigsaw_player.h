// Comes to the jigsaw and its chooser, and plays the jigsaw by what is on screen.
#pragma once

#include <algorithm>

#include "activities/puzzles/jigsaw_sets.h"
#include "tests/support/game.h"

namespace tamblo {

inline constexpr const char* kJigsawPieces = "Puzzle_[46]_*_?.png";

// As the child comes to the chooser, with what came before forgotten.
inline void enterJigsawChooserFromHub(Game& game) {
    game.wait(3.1);
    game.tap("Level_Screen_icon_9.png");
    ASSERT_EQ(game.sceneName(), "Cnt_ChooseBunch");
    game.forgetEvents();
}

// Opens the jigsaw of that size and number, as the chooser does, and forgets what came before.
inline void openJigsaw(Game& game, int size, int number) {
    Puzzle_Index = size;
    Level_Index = number - 1;
    game.forgetEvents();
    game.open(SceneManager::OnPuzzle_4_6_Screen);
}

// Where the piece with that picture belongs, in the window.
inline Vec2 placeOfJigsawPiece(const Game& game, const std::string& picture) {
    const JigsawSet* set = jigsawSetOf(picture[picture.find('_') + 1] - '0');
    const Vec2 target = set->targets[picture[picture.rfind('_') + 1] - '1'];
    return game.sprite("Puzzle_Border_?.png").toWindow().apply(target);
}

// The pictures of the pieces that are not in their places, by their numbers.
inline Texts looseJigsawPieces(const Game& game) {
    Texts loose = game.pictures(kJigsawPieces);
    std::erase_if(loose, [&](const std::string& picture) {
        return (game.centreOf(picture) - placeOfJigsawPiece(game, picture)).length() < 0.01f;
    });
    std::ranges::sort(loose);
    return loose;
}

// A point of the piece that is on the screen and clear of the back button.
inline Vec2 gripOfJigsawPiece(const Game& game, const std::string& picture) {
    const Rect inView = windowBox(game.sprite(picture)).intersection({{}, director().winSize()});
    const Rect backButton = windowBox(game.sprite("Level_Screennext_button.png"));
    if (!backButton.contains(inView.centre())) return inView.centre();
    return {inView.right() - 1, inView.bottom() + 1};
}

inline void placeJigsawPiece(Game& game, const std::string& picture) {
    game.drag(gripOfJigsawPiece(game, picture), placeOfJigsawPiece(game, picture));
}

// Puts the remaining pieces in, and waits until the next jigsaw lies ready.
inline void finishJigsawRound(Game& game) {
    // A piece may still be in hand, after a touch that was cancelled.
    game.tap("Puzzle_Border_?.png");
    // Where pieces overlap, the lowest number is picked up, so they go in in that order.
    for (const std::string& picture : looseJigsawPieces(game)) placeJigsawPiece(game, picture);
    ASSERT_THAT(looseJigsawPieces(game), IsEmpty());

    const double giveUp = game.time() + 4;
    while (looseJigsawPieces(game).empty()) {
        ASSERT_LT(game.time(), giveUp) << "No next jigsaw came";
        game.runFrame();
    }
}

}  // namespace tamblo
