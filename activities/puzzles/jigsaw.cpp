#include "activities/puzzles/jigsaw.h"

#include <algorithm>
#include <cmath>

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
// Between a waiting piece and whatever lies next to it, in the board's units.
constexpr float kGap = 2;

std::string pictureOf(const JigsawSet& set, int puzzle, int piece) {
    return numbered("Puzzle_%d_%d_%d.png", set.size(), puzzle, piece);
}

// A box by its centre and half its size, which grows and shrinks about the centre.
struct Box {
    Vec2 centre;
    Vec2 half;

    static Box of(const Rect& rect) { return {rect.centre(), rect.size.centre()}; }
};

// The largest scale at which the first box stays clear of the second, which keeps its size. Two
// boxes are apart where they are apart along either axis.
float scaleApartFrom(const Box& growing, const Box& fixed) {
    const Vec2 distance = growing.centre - fixed.centre;
    return std::max((std::abs(distance.x) - fixed.half.x - kGap) / growing.half.x,
                    (std::abs(distance.y) - fixed.half.y - kGap) / growing.half.y);
}

// The share of their scales at which two boxes lie apart.
float shareApart(const Box& one, float oneScale, const Box& other, float otherScale) {
    const Vec2 distance = one.centre - other.centre;
    const Vec2 reach = one.half * oneScale + other.half * otherScale;
    return std::max((std::abs(distance.x) - kGap) / reach.x,
                    (std::abs(distance.y) - kGap) / reach.y);
}

// The largest scale at which the box stays within the room.
float scaleWithin(const Box& growing, const Rect& room) {
    const Vec2 c = growing.centre;
    return std::min({(c.x - room.left() - kGap) / growing.half.x,
                     (room.right() - kGap - c.x) / growing.half.x,
                     (c.y - room.bottom() - kGap) / growing.half.y,
                     (room.top() - kGap - c.y) / growing.half.y});
}

Rect inNodeSpace(const Node& node, const Rect& windowBox) {
    const Vec2 corner = node.toNodeSpace(windowBox.origin);
    const Vec2 farCorner =
        node.toNodeSpace(windowBox.origin + Vec2{windowBox.size.width, windowBox.size.height});
    return {corner, {farCorner.x - corner.x, farCorner.y - corner.y}};
}

}  // namespace

void Puzzle_4_6_Screen::setUp() {
    addBackground("Puzzle_BG.png");
    addBackButton();
    if (jigsawSet) addBoard();
    showNextPuzzle();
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

void Puzzle_4_6_Screen::showNextPuzzle() {
    ++Level_Index;
    if (!jigsawSet) return;
    if (Level_Index < 1 || Level_Index > jigsawSet->puzzleCount) Level_Index = 1;

    for (int i = 0; i < jigsawSet->size(); ++i) {
        Piece& piece = pieces[i];
        piece.isPlaced = false;
        piece.loose->setPicture(pictureOf(*jigsawSet, Level_Index, i + 1));
        piece.loose->setVisible(true);
        piece.target->setPicture(piece.loose->picture());
        piece.target->setScale(kFreeTargetScale);
        piece.target->setOpacity(0);
    }
    layOutPieces();
}

void Puzzle_4_6_Screen::layOutPieces() {
    const int drawn = layoutPick.pickBelow(static_cast<int>(jigsawSet->layouts.size()));
    for (int place = 0; place < jigsawSet->size(); ++place) {
        const int number = jigsawSet->layouts[drawn][place];
        pieces[number - 1].loose->setPosition(jigsawSet->waitingPlaces[place]);
    }
    fitWaitingPieces();
}

// The places beside the board are narrow on most screens, and the pieces large. So each piece
// waits at the largest size at which it lies whole on the screen, clear of the board, the back
// button and the other pieces, and takes its full size when it is picked up.
void Puzzle_4_6_Screen::fitWaitingPieces() {
    const Rect screen = inNodeSpace(*board, {{}, winSize});
    const Box obstacles[] = {Box::of(board->contentBox()),
                             Box::of(inNodeSpace(*board, backButton->boundingBox()))};
    std::vector<Box> waiting;
    for (Piece& piece : pieces) {
        const Box box{piece.loose->position(), piece.loose->contentSize().centre()};
        piece.waitingScale = std::min(1.0f, scaleWithin(box, screen));
        for (const Box& obstacle : obstacles)
            piece.waitingScale = std::min(piece.waitingScale, scaleApartFrom(box, obstacle));
        waiting.push_back(box);
    }
    // Shrinking never brings two pieces closer, so one pass is enough.
    for (std::size_t one = 0; one < pieces.size(); ++one) {
        for (std::size_t other = one + 1; other < pieces.size(); ++other) {
            const float share = shareApart(waiting[one], pieces[one].waitingScale, waiting[other],
                                           pieces[other].waitingScale);
            if (share >= 1) continue;
            pieces[one].waitingScale *= share;
            pieces[other].waitingScale *= share;
        }
    }
    for (Piece& piece : pieces) {
        piece.waitingScale = std::max(piece.waitingScale, 0.0f);
        piece.loose->setScale(piece.waitingScale);
    }
}

void Puzzle_4_6_Screen::handleTap() {
    if (leaveByBackButton(SceneManager::OnCnt_ChooseBunch)) return;
    if (drag.isHolding()) return;
    for (Piece& piece : pieces) {
        if (!piece.isPlaced && isTouched(piece.loose)) return pickUp(piece);
    }
}

void Puzzle_4_6_Screen::pickUp(Piece& piece) {
    piece.loose->setScale(1);
    drag.take(touchFinger, &piece, piece.loose);
    for (const Piece& each : pieces) each.loose->setZOrder(&each == &piece ? kHeldZ : kLooseZ);
    playSound("next.mp3");
}

void Puzzle_4_6_Screen::onTouchesMoved(const Touch& touch) { drag.follow(touch); }

void Puzzle_4_6_Screen::onTouchesEnded(const Touch& touch) {
    if (!drag.isHeldBy(touch)) return;
    if (drag.reaches(*drag.item()->target)) {
        snapIn(*drag.letGo());
    } else {
        sendHome();
    }
}

// A touch that the platform gives up is a miss, wherever the piece is.
void Puzzle_4_6_Screen::onTouchesCancelled(const Touch& touch) {
    if (drag.isHeldBy(touch)) sendHome();
}

void Puzzle_4_6_Screen::sendHome() {
    const Piece* piece = drag.sendHome();
    piece->loose->setScale(piece->waitingScale);
}

void Puzzle_4_6_Screen::snapIn(Piece& piece) {
    praise.sayNext();
    piece.isPlaced = true;
    piece.target->setOpacity(255);
    piece.target->setScale(1);
    piece.loose->setVisible(false);
    // By name, so that two pieces that go in within one frame do not finish the puzzle twice.
    scheduleOnce("completion", 0, [this] { celebrateIfComplete(); });
}

void Puzzle_4_6_Screen::celebrateIfComplete() {
    if (std::ranges::all_of(pieces, &Piece::isPlaced))
        celebrateDone(sequence(delay(2.75f), call([this] { showNextPuzzle(); })));
}

void Puzzle_4_6_Screen::onBackKey() { SceneManager::OnCnt_ChooseBunch(); }

}  // namespace tamblo
