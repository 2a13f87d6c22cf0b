#include "common/drag.h"

#include "tests/support/empty_stage.h"

namespace tamblo {
namespace {

constexpr Vec2 kParked{5000, 5000};

Touch at(Vec2 point) { return {.id = 0, .location = point, .previousLocation = point}; }

// A board at twice the size, whose origin lies at (100, 100) in the window.
struct Board {
    EmptyStage stage;
    Sprite* board = stage.addMarker({140, 140});
    Sprite* piece = board->addSprite("Dummy.png", {10, 10});
    Sprite* marker = board->addSprite("Dummy.png", {});
    Sprite* target = board->addSprite("Dummy.png", {100, 100});
    Drag<int> drag;

    Board() {
        board->setScale(2);
        marker->setScale(0.1f);
        drag.useMarker(marker, kParked);
    }
};

TEST(Drag, FollowsTheFingerInTheBoardsSpaceAndIsJudgedByItsMarker) {
    Board b;
    b.drag.take(7, b.piece);
    b.drag.follow(at({300, 300}));
    EXPECT_THAT(b.piece->position(), IsNear({100, 100}));
    EXPECT_THAT(b.marker->position(), IsNear({100, 100}));
    EXPECT_TRUE(b.drag.reaches(*b.target));

    // The piece's own box still meets the target, but the small marker no longer does.
    b.drag.follow(at({350, 300}));
    EXPECT_TRUE(b.piece->boundingBox().intersects(b.target->boundingBox()));
    EXPECT_FALSE(b.drag.reaches(*b.target));
    EXPECT_EQ(b.drag.letGo(), 7);
    EXPECT_FALSE(b.drag.isHolding());
    EXPECT_THAT(b.piece->position(), IsNear({125, 100}));
    EXPECT_THAT(b.marker->position(), IsNear(kParked));
}

TEST(Drag, ADropBeforeAnyMoveIsJudgedAtTheParkedMarker) {
    Board b;
    b.marker->setPosition({100, 100});
    b.drag.take(1, b.target);
    EXPECT_FALSE(b.drag.reaches(*b.target));
    b.drag.follow(at({400, 400}));
    b.drag.sendHome();
    EXPECT_THAT(b.target->position(), IsNear({100, 100}));
}

TEST(Drag, ASecondPictureSendsTheFirstHomeAndTheSameOneStaysWhereItIs) {
    Board b;
    Sprite* other = b.board->addSprite("Dummy.png", {50, 10});
    b.drag.take(1, b.piece);
    b.drag.follow(at({300, 300}));
    b.drag.take(1, b.piece);
    EXPECT_THAT(b.piece->position(), IsNear({100, 100}));

    b.drag.take(2, other);
    EXPECT_THAT(b.piece->position(), IsNear({100, 100}));
    b.drag.follow(at({200, 200}));
    b.drag.take(3, b.piece, {0, 0});
    EXPECT_THAT(other->position(), IsNear({50, 10}));
    EXPECT_EQ(b.drag.item(), 3);
    EXPECT_EQ(b.drag.sendHome(), 3);
    EXPECT_THAT(b.piece->position(), IsNear({0, 0}));
}

TEST(Drag, WithoutAMarkerThePicturesOwnBoxIsJudged) {
    EmptyStage stage;
    Sprite* target = stage.addMarker({200, 200});
    PictureDrag drag;
    EXPECT_FALSE(drag.reaches(*target));
    drag.take(stage.addMarker({0, 0}), {0, 0});
    EXPECT_FALSE(drag.reaches(*target));
    drag.follow(at({230, 200}));
    EXPECT_TRUE(drag.reaches(*target));
    drag.sendHome();
    EXPECT_FALSE(drag.isHolding());
}

}  // namespace
}  // namespace tamblo
