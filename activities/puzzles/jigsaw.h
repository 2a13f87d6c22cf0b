// The jigsaw of four or six pieces. The child drags each piece to its place on the board, and a
// finished picture gives way to the next one of the same size.
#pragma once

#include "activities/puzzles/jigsaw_sets.h"
#include "app/globals.h"
#include "common/activity_scene.h"
#include "common/drag.h"

namespace tamblo {

class Puzzle_4_6_Screen final : public ActivityScene {
private:
    // The loose sprite is the one that is dragged. Once it is in, it hides and the target shows.
    struct Piece {
        Sprite* loose = nullptr;
        Sprite* target = nullptr;
        // The loose sprite's scale while it waits beside the board.
        float waitingScale = 1;

        bool isPlaced = false;
    };

    void setUp() override;
    void handleTap() override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    void onTouchesCancelled(const Touch& touch) override;
    void onBackKey() override;

    void addBoard();
    void showNextPuzzle();
    void layOutPieces();
    void pickUp(Piece& piece);
    // Back to where it waited, at the size it waited at.
    void sendHome();
    void snapIn(Piece& piece);
    void celebrateIfComplete();

    // Null if Puzzle_Index names no size: then there is nothing here but the way back.
    const JigsawSet* jigsawSet = jigsawSetOf(Puzzle_Index);
    Sprite* board = nullptr;
    std::vector<Piece> pieces;
    // Its marker is a small copy of a piece: a drop counts if the marker's box meets the target's.
    Drag<Piece*> drag;
    PraiseCycle praise = PraiseCycle::shortList();
    NoRepeatPick layoutPick{jigsawSet ? static_cast<int>(jigsawSet->layouts.size()) : 0};
};

}  // namespace tamblo
