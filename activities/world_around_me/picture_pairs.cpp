/*
 * Plays the line game with two pairs, as a Plan describes it: how many picture pairs there are,
 * what they are called, where they stand and whether they have a frame. The constructors of the
 * two games differ only in that plan, and each setUp builds a board, adds the pairs and starts the
 * first round. For each round, deal() draws one number for each pair, which names both of its
 * pictures, and sets the right column straight or crossed.
 */
#include "activities/world_around_me/picture_pairs.h"

namespace tamblo {
namespace {

// In the frame's own units, since the picture is a child of the frame.
constexpr Vec2 kPlaceInFrame{135, 124};

Action wiggle() { return spawn(pulse(0.25f, 0.9f, 1), swing(0.25f, -10)); }

}  // namespace

std::shared_ptr<Label> PicturePairs::makeHeading() {
    // Spelt right on purpose: the grown-up beside the child reads it aloud.
    return makeLabel("Match the correct picture.", kBlack);
}

void PicturePairs::addPairs(Sprite& board) {
    for (std::size_t row = 0; row < gamePlan.leftPlaces.size(); ++row) {
        // Row 0 becomes pair 0 and row 1 pair 1, which arrangeRightColumn relies on.
        Sprite* left = addHolder(board, gamePlan.leftPlaces[row]);
        addPair(left, addHolder(board, gamePlan.rightPlaces[row]));
    }
}

Sprite* PicturePairs::addHolder(Sprite& board, Vec2 place) const {
    // With a frame, the holder is the frame and the picture goes inside it later. Without one, the
    // holder is itself the picture, and picture 1 fills it until the deal.
    return board.addSprite(gamePlan.frame ? gamePlan.frame : numbered(gamePlan.leftPictures, 1),
                           place, 100);
}

void PicturePairs::showIn(Sprite& holder, const std::string& picture) const {
    if (!gamePlan.frame) return holder.setPicture(picture);
    // The last round's picture must go, or it would stay in the frame with the new one. Anything
    // else put into a frame would be lost here too.
    holder.removeAllChildren();
    holder.addSprite(picture, kPlaceInFrame, 100);
}

void PicturePairs::deal() {
    for (const Pair& pair : pairs()) drawPictures(pair);
}

// The right column is arranged anew before every draw of a pair, and the last arrangement shows.
// So the child cannot count on level and crossed rounds taking turns.
void PicturePairs::drawPictures(const Pair& pair) {
    const int number = numbers.pick([this] {
        arrangeRightColumn();
        // Numbers start at 1, so eight pairs give 1 to 8. A 3 in the body game names
        // body_obj_3_1.png on the left and body_obj_3.png on the right.
        return chance().below(gamePlan.pairCount) + 1;
    });
    showIn(*pair.left, numbered(gamePlan.leftPictures, number));
    showIn(*pair.right, numbered(gamePlan.rightPictures, number));
}

void PicturePairs::arrangeRightColumn() {
    // Straight leaves both partners level with their pictures. Crossed, in the body game, sends
    // the partner of the picture at height 110 up to 410, and the other one down to 110.
    const bool crossed = arrangements.pickBelow(2) == 1;
    pairs()[0].right->setPosition(gamePlan.rightPlaces[crossed ? 1 : 0]);
    pairs()[1].right->setPosition(gamePlan.rightPlaces[crossed ? 0 : 1]);
}

// LineGame calls this before it marks the pair as joined, so the pair still counts as open here.
void PicturePairs::onJoined(const Pair& pair) {
    setTouchEnabled(false);
    pair.left->runAction(wiggle());
    pair.right->runAction(sequence(wiggle(), touchOn()));
}

world_around_me_BodyPart::world_around_me_BodyPart()
    : PicturePairs({.pairCount = 8,
                    .leftPictures = "body_obj_%d_1.png",
                    .rightPictures = "body_obj_%d.png",
                    .leftPlaces = {{{167, 110}, {167, 410}}},
                    .rightPlaces = {{{777, 110}, {777, 410}}},
                    .frame = "body_frame.png"}) {}

void world_around_me_BodyPart::setUp() {
    addBackground("body_bg.png");
    addBackButton();
    addChild(makeHeading(), inWindow({568, 600}))->setScale(scaleMin);
    // This board is never seen. It only carries the frames and the lines.
    Sprite* board = placeSprite("animal_child_board.png", kDesignCentre);
    // The frames are children of this board, so they show only as long as a node's opacity is not
    // passed down to its children.
    board->setOpacity(0);
    addPairs(*board);
    startRound();
}

world_around_me_helper::world_around_me_helper()
    : PicturePairs({.pairCount = 14,
                    .leftPictures = "helper_%d_1.png",
                    .rightPictures = "helper_%d_2.png",
                    .leftPlaces = {{{215, 145}, {215, 445}}},
                    .rightPlaces = {{{825, 165}, {825, 445}}}}) {}

void world_around_me_helper::setUp() {
    addBackground("helper_bg.png");
    addBackButton();
    Sprite* board = placeSprite("helper_frame.png", kDesignCentre);
    board->addChild(makeHeading(), Vec2{539, 576});
    addPairs(*board);
    startRound();
    announce("helper_Work.mp3");
}

}  // namespace tamblo
