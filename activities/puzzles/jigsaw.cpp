#include "activities/puzzles/jigsaw.h"

#include <algorithm>

#include "app/host_bridge.h"
#include "app/navigation.h"

namespace tamblo {
namespace {

// Together these two say how near to its place a piece must be dropped.
constexpr float kFreeTargetScale = 0.15f;
constexpr float kMarkerScale = 0.2f;

// Loose pieces lie above the placed ones, and the one in hand above them all.
constexpr int kLooseZ = 9;
constexpr int kHeldZ = 10;

std::string pictureOf(const JigsawSet& set, int puzzle, int piece) {
    return numbered("Puzzle_%d_%d_%d.png", set.size(), puzzle, piece);
}

}  // namespace

void Puzzle_4_6_Screen::setUp() {
    addBackground("Puzzle_BG.png");
    addBackButton();
    if (jigsawSet) addBoard();
    PlayAgain_Call();
    if (Level_Index % 4 == 0) InterfaceJNI::IntertialCall();
}

void Puzzle_4_6_Screen::addBoard() {
    board = placeSprite(numbered("Puzzle_Border_%d.png", jigsawSet->size()), kDesignCentre);
    pieces.resize(jigsawSet->targets.size());
    for (int i = 0; i < jigsawSet->size(); ++i)
        pieces[i].loose = board->addSprite(pictureOf(*jigsawSet, 1, i + 1), {});
    for (int i = 0; i < jigsawSet->size(); ++i)
        pieces[i].target = board->addSprite(pictureOf(*jigsawSet, 1, i + 1), jigsawSet->targets[i]);

    drag.useMarker(addMarker(*board, pictureOf(*jigsawSet, 1, jigsawSet->size()), kMarkerScale));
    carryWith(drag);
}

void Puzzle_4_6_Screen::PlayAgain_Call() {
    ++Level_Index;
    if (!jigsawSet) return;
    if (Level_Index < 1 || Level_Index > jigsawSet->puzzleCount) Level_Index = 1;

    for (int i = 0; i < jigsawSet->size(); ++i) {
        const auto [loose, target] = pieces[i];
        loose->setPicture(pictureOf(*jigsawSet, Level_Index, i + 1));
        loose->setVisible(true);
        target->setPicture(loose->picture());
        target->setScale(kFreeTargetScale);
        target->setOpacity(0);
    }
    SetAnswer_Position_Call();
}

void Puzzle_4_6_Screen::SetAnswer_Position_Call() {
    const int drawn = layoutPick.pickBelow(static_cast<int>(jigsawSet->layouts.size()));
    for (int place = 0; place < jigsawSet->size(); ++place) {
        const int number = jigsawSet->layouts[drawn][place];
        pieces[number - 1].loose->setPosition(jigsawSet->waitingPlaces[place]);
    }
}

void Puzzle_4_6_Screen::TouchOnSprite() {
    if (leaveByBackButton(SceneManager::OnCnt_ChooseBunch)) return;
    if (drag.isHolding()) return;
    for (Piece& piece : pieces) {
        if (!piece.isPlaced() && isTouched(piece.loose)) return pickUp(piece);
    }
}

void Puzzle_4_6_Screen::pickUp(Piece& piece) {
    drag.take(touchFinger, &piece, piece.loose);
    for (const Piece& each : pieces) each.loose->setZOrder(&each == &piece ? kHeldZ : kLooseZ);
    CallSound("next.mp3");
}

void Puzzle_4_6_Screen::onTouchesMoved(const Touch& touch) { drag.follow(touch); }

void Puzzle_4_6_Screen::onTouchesEnded(const Touch& touch) {
    if (!drag.isHeldBy(touch)) return;
    if (drag.reaches(*drag.item()->target)) {
        snapIn(*drag.letGo());
    } else {
        drag.sendHome();
    }
}

// A touch that the platform gives up is a miss, wherever the piece is.
void Puzzle_4_6_Screen::onTouchesCancelled(const Touch& touch) {
    if (drag.isHeldBy(touch)) drag.sendHome();
}

void Puzzle_4_6_Screen::snapIn(const Piece& piece) {
    praise.sayNext();
    piece.target->setOpacity(255);
    piece.target->setScale(1);
    piece.loose->setVisible(false);
    // By name, so that two pieces that go in within one frame do not finish the puzzle twice.
    scheduleOnce("completion", 0, [this] { Completed_Call(); });
}

void Puzzle_4_6_Screen::Completed_Call() {
    if (std::ranges::all_of(pieces, &Piece::isPlaced))
        celebrateDone(sequence(delay(2.75f), call([this] { PlayAgain_Call(); })));
}

void Puzzle_4_6_Screen::onBackKey() { SceneManager::OnCnt_ChooseBunch(); }

}  // namespace tamblo
