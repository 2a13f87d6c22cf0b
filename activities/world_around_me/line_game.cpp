/*
 * Runs the rounds of a game of joining pairs with lines. A subclass adds its pairs with addPair,
 * then calls startRound, which has deal() dress and place the pictures before they pop in. Moves
 * of the finger redraw one pair's line and keep that pair in drawing; the end of the touch either
 * keeps the line or wipes it. Once no pair is left to join, the ribbons play and startNextRound
 * clears the lines and deals again.
 */
#include "activities/world_around_me/line_game.h"

#include <algorithm>
#include <utility>

namespace tamblo {
namespace {

constexpr float kLineRadius = 4;

}  // namespace

void LineGame::addPair(Sprite* left, Sprite* right) {
    pairList.push_back({left, right, left->parent()->addChild(LineNode::create(), 1)});
}

void LineGame::startRound() {
    deal();
    std::vector<Node*> pictures;
    for (Pair& pair : pairList) {
        pair.isJoined = false;
        pictures.insert(pictures.end(), {pair.left, pair.right});
    }
    for (Node* picture : pictures) picture->setRotation(0);
    popIn(pictures, entrance());
}

void LineGame::onTouchesMoved(const Touch& touch) {
    for (Pair& pair : pairList) {
        // A joined pair is passed over, so its finished line is neither redrawn nor wiped.
        if (pair.isJoined) continue;
        if (isTouched(pair.left)) return drawLine(pair, *pair.left, *pair.right, touch.location);
        if (isTouched(pair.right)) return drawLine(pair, *pair.right, *pair.left, touch.location);
    }
}

void LineGame::drawLine(Pair& pair, const Sprite& from, const Sprite& partner, Vec2 finger) {
    // A second finger may have taken over from a line of another pair, which must not stay behind.
    if (drawing) drawing->line->clear();
    // This points into pairList, so adding a pair during a stroke could leave it dangling.
    drawing = &pair;
    // Over the partner, the line snaps to the partner's position. Elsewhere the touch is converted
    // to the line's own space, to match the picture positions.
    const Vec2 end =
        partner.boxContains(finger) ? partner.position() : pair.line->toNodeSpace(finger);
    pair.line->drawSegment(from.position(), end, kLineRadius, kBlack);
}

bool LineGame::joins(const Pair& pair, Vec2 finger) const {
    return (isTouched(pair.left) && pair.right->boxContains(finger)) ||
           (isTouched(pair.right) && pair.left->boxContains(finger));
}

void LineGame::onTouchesEnded(const Touch& touch) {
    // Emptied before anything else, so that no way out leaves a pair half drawn. A touch that drew
    // no line ends here without effect.
    Pair* drawn = std::exchange(drawing, nullptr);
    if (!drawn) return;
    if (!joins(*drawn, touch.location)) return drawn->line->clear();

    onJoined(*drawn);
    drawn->isJoined = true;
    sayPraise();

    if (!std::ranges::all_of(pairList, &Pair::isJoined)) return;
    setTouchEnabled(false);
    celebrateWithRibbons([this] { startNextRound(); });
}

void LineGame::onTouchesCancelled(const Touch&) {
    if (const Pair* drawn = std::exchange(drawing, nullptr)) drawn->line->clear();
}

void LineGame::startNextRound() {
    // The old lines go first, since the deal may move the pictures they lead to.
    for (const Pair& pair : pairList) pair.line->clear();
    runAction(sequence(delay(0), call([this] { startRound(); })));
}

}  // namespace tamblo
