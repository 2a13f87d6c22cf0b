/*
 * Runs actions on a marker sprite in an empty stage and checks where they leave it. The fixture's
 * note() makes a callback action that appends its text to one shared string, so the string tells
 * which callbacks ran and in what order. A test starts its actions, lets time pass through the
 * stage by frames or by seconds, and then compares.
 */
#include "tests/support/empty_stage.h"

namespace tamblo {
namespace {

class Actions : public testing::Test {
protected:
    Action note(const std::string& text) {
        return call([this, text] { noted += text; });
    }

    // Declared before the stage, so it is destroyed after it: a callback that a node still holds
    // points at a living string. The marker below needs the stage built first in turn.
    std::string noted;
    EmptyStage stage;
    Sprite* node = stage.addMarker();
};

TEST_F(Actions, LeftOverTimeGoesToTheNextStepAndRound) {
    // 70 / 0.07 gives 1000 rounds of 7, hence 7000. Dropping the rest of a frame at the end of a
    // step would leave the node short of that.
    node->runAction(repeatForever(sequence(moveBy(0.07f, {7, 0}), note("."))));
    stage.wait(70);
    EXPECT_THAT(node->position(), IsNear({7000, 0}));
    EXPECT_NEAR(static_cast<double>(noted.size()), 1000, 1);
}

TEST_F(Actions, ALongFrameRunsEachCallOnceAndCountsAsAQuarterSecond) {
    node->runAction(
        sequence(note("a"), delay(0.1f), note("b"), delay(0.1f), note("c"), moveBy(1, {100, 0})));
    // The five seconds count as 0.25: the two delays use 0.2, and the 0.05 left over moves the
    // node 5 of its 100.
    stage.runFrame(5);
    EXPECT_EQ(noted, "abc");
    EXPECT_THAT(node->position(), IsNear({5, 0}, 0.01f));
}

TEST_F(Actions, AnActionStartedInACallbackWaitsForTheNextFrame) {
    node->runAction(call([&] { node->runAction(sequence(delay(0), note("next"))); }));
    stage.runFrame();
    EXPECT_EQ(noted, "");
    stage.runFrame();
    EXPECT_EQ(noted, "next");
}

TEST_F(Actions, EachStepReadsItsStartWhenItBeginsAndTheLaterActionWins) {
    node->runAction(sequence(delay(1), moveBy(1, {10, 0})));
    node->runAction(scaleTo(2, 5));
    node->runAction(scaleTo(2, 3));
    stage.wait(0.5);
    // Set half a second before the move begins, so the move starts from 100 and ends at 110.
    node->setPosition({100, 0});
    stage.wait(1.5);
    EXPECT_THAT(node->position(), IsNear({110, 0}));
    EXPECT_EQ(node->scale().x, 3);
}

TEST_F(Actions, ACallbackMayStopItsOwnActionAndThoseDueAfterIt) {
    Sprite* other = stage.addMarker();
    const Action stopBoth = call([&] {
        node->stopAllActions();
        other->stopAllActions();
    });
    node->runAction(repeatForever(spawn(sequence(note("a"), stopBoth, note("b")), note("c"))));
    other->runAction(note("d"));
    stage.wait(1);
    EXPECT_EQ(noted, "a");
}

TEST_F(Actions, ARemovedNodeFinishesItsInstantStepsAndNothingElse) {
    Sprite* child = node->addSprite("Dummy.png", {});
    // The tag is set after the removal, so the node must outlive its own running steps.
    node->runAction(sequence(removeSelf(), note("a"), call([&] { node->setTag(1); }), delay(0.001f),
                             note("b")));
    child->runAction(note("c"));
    stage.wait(1);
    EXPECT_EQ(noted, "a");
    EXPECT_THAT(stage.sprites(), IsEmpty());
}

TEST_F(Actions, PausingHoldsANodesOwnActionsAndHidingHoldsNone) {
    Sprite* child = node->addSprite("Dummy.png", {});
    node->runAction(note("own "));
    child->runAction(note("child "));
    node->setVisible(false);
    node->pauseActions();
    stage.wait(1);
    node->resumeActions();
    stage.runFrame();
    EXPECT_EQ(noted, "child own ");
}

TEST_F(Actions, TurningByAddsUpAndTurningToTakesTheShortWay) {
    // After 360 and half of 350 it stands at 535. The turn to 10 starts from 710, goes 20 forward
    // to 730 and is halfway at 720, which is two whole turns.
    node->runAction(sequence(rotateBy(1, 360), rotateBy(1, 350), rotateTo(1, 10)));
    stage.wait(1.5);
    EXPECT_NEAR(node->rotation(), 535, 0.1);
    stage.wait(1);
    EXPECT_NEAR(std::remainder(node->rotation(), 360), 0, 0.1);
}

TEST_F(Actions, AnAnimationResizesTheSpriteAndLeavesItsLastFrame) {
    node->setScale(2);
    node->runAction(animate({"Dummy_1_1.png", "Level_Screen_icon_1.png"}, 0.1f));
    stage.wait(1);
    EXPECT_EQ(node->picture(), "Level_Screen_icon_1.png");
    EXPECT_EQ(node->boundingBox().size, (Size{400, 400}));
}

TEST_F(Actions, AScheduledCallbackMayRescheduleOrCancelItself) {
    node->schedule("tick", 0.1f, [&] {
        noted += "a";
        // Takes the place of the running callback under the same name: "a" comes at 0.1, "b" at
        // 0.6 and 1.1, then nothing more.
        node->schedule("tick", 0.5f, [&] {
            noted += "b";
            if (noted == "abb") node->unschedule("tick");
        });
    });
    node->stopAllActions();
    stage.wait(5);
    EXPECT_EQ(noted, "abb");
}

TEST_F(Actions, TheyStandStillInTheBackgroundAndDieWithTheirScene) {
    node->runAction(sequence(delay(1), note("a"), delay(1), note("b")));
    stage.setInBackground(true);
    stage.wait(10);
    EXPECT_EQ(noted, "");
    stage.setInBackground(false);
    // The second note is due after 2 seconds of running time, and the scene goes at 1.5.
    stage.wait(1.5);
    stage.open(EmptyScreen::open);
    stage.wait(5);
    EXPECT_EQ(noted, "a");
}

}  // namespace
}  // namespace tamblo
