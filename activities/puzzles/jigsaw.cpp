#include "activities/puzzles/jigsaw.h"

#include <algorithm>
#include <utility>

#include "app/host_bridge.h"
#include "app/navigation.h"

namespace tamblo {
namespace {

// Together these two say how near to its place a piece must be dropped.
constexpr float kFreeTargetScale = 0.15f;
constexpr float kMarkerScale = 0.2f;
constexpr Vec2 kMarkerParked{10000, 100000};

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
    if (set_) addBoard();
    PlayAgain_Call();
    if (Level_Index % 4 == 0) InterfaceJNI::IntertialCall();
}

void Puzzle_4_6_Screen::addBoard() {
    board_ = placeSprite(numbered("Puzzle_Border_%d.png", set_->size()), kDesignCentre);
    pieces_.resize(set_->targets.size());
    for (int i = 0; i < set_->size(); ++i)
        pieces_[i].loose = board_->addSprite(pictureOf(*set_, 1, i + 1), {});
    for (int i = 0; i < set_->size(); ++i)
        pieces_[i].target = board_->addSprite(pictureOf(*set_, 1, i + 1), set_->targets[i]);

    dragMarker_ = board_->addSprite(pictureOf(*set_, 1, set_->size()), kMarkerParked);
    dragMarker_->setScale(kMarkerScale);
    dragMarker_->setOpacity(0);
}

void Puzzle_4_6_Screen::PlayAgain_Call() {
    ++Level_Index;
    if (!set_) return;
    if (Level_Index < 1 || Level_Index > set_->puzzleCount) Level_Index = 1;

    for (int i = 0; i < set_->size(); ++i) {
        const auto [loose, target] = pieces_[i];
        loose->setPicture(pictureOf(*set_, Level_Index, i + 1));
        loose->setVisible(true);
        target->setPicture(loose->picture());
        target->setScale(kFreeTargetScale);
        target->setOpacity(0);
    }
    SetAnswer_Position_Call();
}

void Puzzle_4_6_Screen::SetAnswer_Position_Call() {
    const int drawn = layoutPick_.pickBelow(static_cast<int>(set_->layouts.size()));
    for (int place = 0; place < set_->size(); ++place) {
        const int number = set_->layouts[drawn][place];
        pieces_[number - 1].loose->setPosition(set_->waitingPlaces[place]);
    }
}

void Puzzle_4_6_Screen::TouchOnSprite() {
    if (leaveByBackButton(SceneManager::OnCnt_ChooseBunch)) return;
    for (Piece& piece : pieces_) {
        if (!piece.isPlaced() && isTouched(piece.loose)) return pickUp(piece);
    }
}

void Puzzle_4_6_Screen::pickUp(Piece& piece) {
    // A second finger must not strand the first one's piece, perhaps out of reach.
    if (held_ && held_ != &piece) held_->loose->setPosition(pickedUpAt_);
    held_ = &piece;
    pickedUpAt_ = piece.loose->position();
    // Only this piece's own drag may bring the marker to its target.
    dragMarker_->setPosition(kMarkerParked);
    for (const Piece& each : pieces_) each.loose->setZOrder(&each == &piece ? kHeldZ : kLooseZ);
    CallSound("next.mp3");
}

void Puzzle_4_6_Screen::onTouchesMoved(const Touch& touch) {
    if (!held_) return;
    const Vec2 point = board_->toNodeSpace(touch.location);
    held_->loose->setPosition(point);
    dragMarker_->setPosition(point);
}

void Puzzle_4_6_Screen::onTouchesEnded(const Touch&) {
    const Piece* dropped = std::exchange(held_, nullptr);
    if (!dropped) return;
    if (dropped->target->boundingBox().intersects(dragMarker_->boundingBox())) {
        snapIn(*dropped);
    } else {
        dropped->loose->setPosition(pickedUpAt_);
    }
}

void Puzzle_4_6_Screen::snapIn(const Piece& piece) {
    praise_.sayNext();
    piece.target->setOpacity(255);
    piece.target->setScale(1);
    piece.loose->setVisible(false);
    // By name, so that two pieces that go in within one frame do not finish the puzzle twice.
    scheduleOnce("completion", 0, [this] { Completed_Call(); });
}

void Puzzle_4_6_Screen::Completed_Call() {
    if (std::ranges::all_of(pieces_, &Piece::isPlaced))
        celebrateDone(sequence(delay(2.75f), call([this] { PlayAgain_Call(); })));
}

void Puzzle_4_6_Screen::onBackKey() { SceneManager::OnCnt_ChooseBunch(); }

}  // namespace tamblo
