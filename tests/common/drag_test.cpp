/*
 * Checks how a drag moves a picture with one finger and decides whether it reaches a target. The
 * tests take a piece, feed touches in window coordinates, and look at positions in the parent's
 * space. What is judged is the marker if one was given, otherwise the picture's own box, and only
 * while a piece is held.
 */
#include "common/drag.h"

#include "tests/support/empty_stage.h"

namespace tamblo {
namespace {

constexpr int kFinger = 3;

// Both locations are the same, so the step between them is zero and a piece can only follow by the
// finger's absolute place.
Touch at(Vec2 point, int finger = kFinger) {
    return {.id = finger, .location = point, .previousLocation = point};
}

// A board at twice the size, whose origin lies at (100, 100) in the window.
struct Board {
    // Members are built in this order, and the later ones use the stage and the board, so the
    // order must stay.
    EmptyStage stage;
    Sprite* board = stage.addMarker({140, 140});
    Sprite* piece = board->addSprite("Dummy.png", {10, 10});
    Sprite* marker = addMarker(*board, "Dummy.png", 0.1f);
    Sprite* target = board->addSprite("Dummy.png", {100, 100});
    Drag<int> drag;

    Board() {
        board->setScale(2);
        drag.useMarker(marker);
    }
};

TEST(Drag, FollowsTheFingerInTheBoardsSpaceAndIsJudgedByItsMarker) {
    Board b;
    EXPECT_FALSE(b.drag.reaches(*b.board));
    b.drag.take(kFinger, 7, b.piece);
    // On the board this is (300 - 100) / 2 = 100 on both axes, the centre of the target. The later
    // touch at x 350 gives 125.
    b.drag.follow(at({300, 300}));
    EXPECT_THAT(b.piece->position(), IsNear({100, 100}));
    EXPECT_THAT(b.marker->position(), IsNear({100, 100}));
    EXPECT_TRUE(b.drag.reaches(*b.target));

    // The piece's own box still meets the target, but the small marker no longer does.
    b.drag.follow(at({350, 300}));
    EXPECT_TRUE(b.piece->boundingBox().intersects(b.target->boundingBox()));
    EXPECT_FALSE(b.drag.reaches(*b.target));
    // Gives back the value handed to take and leaves the piece where it is, unlike sendHome. With
    // nothing held, even the board under the marker is not reached.
    EXPECT_EQ(b.drag.letGo(), 7);
    EXPECT_FALSE(b.drag.isHolding());
    EXPECT_THAT(b.piece->position(), IsNear({125, 100}));
    EXPECT_FALSE(b.drag.reaches(*b.board));
}

TEST(Drag, BelongsToTheFingerThatTookIt) {
    Board b;
    b.drag.take(kFinger, 1, b.piece);
    b.drag.follow(at({300, 300}, kFinger + 1));
    EXPECT_THAT(b.piece->position(), IsNear({10, 10}));
    EXPECT_FALSE(b.drag.isHeldBy(at({300, 300}, kFinger + 1)));
    EXPECT_TRUE(b.drag.isHeldBy(at({300, 300})));

    // Sending the piece home frees the drag, so the other finger can now take it.
    b.drag.sendHome();
    EXPECT_FALSE(b.drag.isHeldBy(at({300, 300})));
    b.drag.take(kFinger + 1, 2, b.piece);
    b.drag.follow(at({300, 300}, kFinger + 1));
    EXPECT_THAT(b.piece->position(), IsNear({100, 100}));
}

TEST(Drag, ADropBeforeAnyMoveIsJudgedAtTheUnseenMarkersNowhere) {
    Board b;
    b.marker->setPosition({100, 100});
    // The marker was put on the target and the piece is the target itself, so a leftover marker
    // place or the piece's own box would both wrongly count as a hit.
    b.drag.take(kFinger, 1, b.target);
    EXPECT_FALSE(b.drag.reaches(*b.target));
    b.drag.follow(at({400, 400}));
    EXPECT_EQ(b.drag.sendHome(), 1);
    EXPECT_THAT(b.target->position(), IsNear({100, 100}));
    EXPECT_EQ(b.marker->opacity(), 0);
}

TEST(Drag, WithoutAMarkerThePicturesOwnBoxIsJudged) {
    EmptyStage stage;
    Sprite* target = stage.addMarker({200, 200});
    PictureDrag drag;
    EXPECT_FALSE(drag.reaches(*target));
    drag.take(kFinger, stage.addMarker({0, 0}), {0, 0});
    EXPECT_FALSE(drag.reaches(*target));
    drag.follow(at({230, 200}));
    // The centres are 30 units apart, but it is the boxes that are judged, and they overlap.
    EXPECT_TRUE(drag.reaches(*target));
    drag.sendHome();
    EXPECT_FALSE(drag.isHolding());
}

}  // namespace
}  // namespace tamblo
