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

std::string pictureOf(const JigsawSet& set, int puzzle, int piece) {
    return numbered("Puzzle_%d_%d_%d.png", set.size(), puzzle, piece);
}

// Waiting pieces keep this far from the screen's edges, where a tablet's own gestures begin, and
// this far from the board, the back button and each other. In window pixels.
constexpr float kEdgeMargin = 12;
constexpr float kSpacing = 8;

// The largest scale at which the pieces fit in the room, one above the other.
float scaleOfColumn(const std::vector<Sprite*>& column, const Rect& room, float spacing) {
    float widest = 0, height = 0;
    for (const Sprite* piece : column) {
        widest = std::max(widest, piece->contentSize().width);
        height += piece->contentSize().height;
    }
    const auto gaps = static_cast<float>(column.size() - 1);
    return std::min(room.size.width / widest, (room.size.height - gaps * spacing) / height);
}

// Stacks the pieces down the middle of the room, as evenly spread over its height as the spacing
// between them allows.
void stackInColumn(const std::vector<Sprite*>& column, const Rect& room, float scale,
                   float spacing) {
    float height = 0;
    for (const Sprite* piece : column) height += piece->contentSize().height * scale;
    const auto count = static_cast<float>(column.size());
    const float leftOver = room.size.height - height;
    const float between = std::max(leftOver / (count + 1), spacing);
    float top = room.top() - (leftOver - (count - 1) * between) / 2;
    for (Sprite* piece : column) {
        const float pieceHeight = piece->contentSize().height * scale;
        piece->setScale(scale);
        piece->setPosition({room.centre().x, top - pieceHeight / 2});
        top -= pieceHeight + between;
    }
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

// The pieces wait in the bands beside the board, the first half of the layout on the left and the
// rest on the right, each from the top down. All of a set wait at one scale, the largest at which
// both columns fit, and a piece takes its full size when it is picked up.
void Puzzle_4_6_Screen::layOutPieces() {
    const JigsawSet::Layout& layout =
        jigsawSet->layouts[layoutPick.pickBelow(static_cast<int>(jigsawSet->layouts.size()))];
    std::vector<Sprite*> columns[2];
    for (int place = 0; place < jigsawSet->size(); ++place)
        columns[2 * place / jigsawSet->size()].push_back(pieces[layout[place] - 1].loose);

    // In the board's units, which are the pieces' own.
    const float spacing = kSpacing / scaleMin;
    const Rect screen =
        inNodeSpace(*board, {{kEdgeMargin, kEdgeMargin},
                             {winSize.width - 2 * kEdgeMargin, winSize.height - 2 * kEdgeMargin}});
    const Rect button = inNodeSpace(*board, backButton->boundingBox());
    const Size boardSize = board->contentSize();
    const Rect leftBand{screen.origin, {-spacing - screen.left(), screen.size.height}};
    const Rect rightBand{{boardSize.width + spacing, screen.bottom()},
                         {screen.right() - boardSize.width - spacing, screen.size.height}};
    // The back button stands in the left band, so its column goes below it or beside it.
    const Rect belowButton{leftBand.origin,
                           {leftBand.size.width, button.bottom() - spacing - leftBand.bottom()}};
    const Rect besideButton{{button.right() + spacing, leftBand.bottom()},
                            {leftBand.right() - button.right() - spacing, leftBand.size.height}};
    const float below = scaleOfColumn(columns[0], belowButton, spacing);
    const float beside = scaleOfColumn(columns[0], besideButton, spacing);
    const Rect& leftRoom = below >= beside ? belowButton : besideButton;

    const float scale =
        std::clamp(std::min(std::max(below, beside), scaleOfColumn(columns[1], rightBand, spacing)),
                   0.0f, 1.0f);
    stackInColumn(columns[0], leftRoom, scale, spacing);
    stackInColumn(columns[1], rightBand, scale, spacing);
    for (Piece& piece : pieces) piece.waitingScale = scale;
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
