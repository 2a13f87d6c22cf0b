/*
 * Checks where nodes lie, what they contain and in which order they are drawn, with markers of 40
 * by 40 whose corners can be worked out by hand. Boxes and hits are in stage coordinates, so a
 * parent's place and scale count too. The order is read from stage.sprites().
 */
#include "tests/support/empty_stage.h"

namespace tamblo {
namespace {

TEST(Nodes, ABoxFollowsAnchorScaleAndRotation) {
    struct Case {
        Vec2 anchor, scale;
        float degrees;
        Vec2 lowerLeft, upperRight;
    };
    // Rotation is clockwise: in the third case the side of 80 that ran right from (100, 100) runs
    // down to y = 20. At 45 degrees the box grows to the diagonal, 28.3 each way from the middle.
    const Case cases[] = {
        {{0.5f, 0.5f}, {1, 1}, 0, {80, 80}, {120, 120}},
        {{0, 0}, {2, 1}, 0, {100, 100}, {180, 140}},
        {{0, 0}, {2, 1}, 90, {100, 20}, {140, 100}},
        {{1, 0}, {-1, 1}, 0, {100, 100}, {140, 140}},
        {{0.5f, 0.5f}, {1, 1}, 45, {71.7f, 71.7f}, {128.3f, 128.3f}},
    };
    EmptyStage stage;
    Sprite* node = stage.addMarker({100, 100});
    // One node serves all cases, so each must set all three properties.
    for (const auto& [anchor, scale, degrees, lowerLeft, upperRight] : cases) {
        node->setAnchor(anchor);
        node->setScale(scale.x, scale.y);
        node->setRotation(degrees);
        const Rect box = node->boundingBox();
        EXPECT_THAT(box.origin, IsNear(lowerLeft, 0.1f));
        EXPECT_THAT((Vec2{box.right(), box.top()}), IsNear(upperRight, 0.1f));
    }
}

TEST(Nodes, AChildIsHitWhereItsParentPutsIt) {
    EmptyStage stage;
    Sprite* parent = stage.addMarker({100, 100});
    parent->setScale(2);
    Sprite* child = parent->addSprite("Dummy.png", {40, 40});
    // Hiding the child does not matter to boxContains.
    child->setVisible(false);
    // The parent's corner is at 100 - 40 = 60, so the child's middle is at 60 + 2 * 40 = 140 and
    // its box reaches 180, edge included.
    EXPECT_TRUE(child->boxContains({180, 180}));
    EXPECT_FALSE(child->boxContains({181, 180}));

    // At scale 0 a box contains nothing, not even the point it has shrunk to.
    parent->setScale(0);
    EXPECT_FALSE(parent->boxContains({100, 100}));
    EXPECT_FALSE(child->boxContains({100, 100}));
}

TEST(Nodes, DrawingGoesByZAndThenByArrival) {
    EmptyStage stage;
    Sprite* parent = stage.addMarker();
    Sprite* first = parent->addSprite("Dummy.png", {}, 5);
    Sprite* second = parent->addSprite("Dummy.png", {}, 0);
    Sprite* behind = parent->addSprite("Dummy.png", {}, -1);
    EXPECT_THAT(stage.sprites(), ElementsAre(behind, parent, second, first));

    // With equal z the earlier child comes first. A parent of opacity 0 drops out of the list, but
    // its children stay.
    first->setZOrder(0);
    parent->setOpacity(0);
    EXPECT_THAT(stage.sprites(), ElementsAre(behind, first, second));
}

}  // namespace
}  // namespace tamblo
