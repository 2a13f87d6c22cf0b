/*
 * Checks the sounds, picks, animations and controls that several screens share, on a stage with
 * nothing else on it. Random numbers are scripted and time moves only by wait, so results are
 * exact. Many tests look just before and just after a moment, to pin down when touch returns or a
 * callback runs.
 */
#include "common/settings_fan_out.h"
#include "tests/support/empty_stage.h"

namespace tamblo {
namespace {

TEST(SharedEffects, PraiseWrapsRoundAndAnUnsetCycleIsSilent) {
    EmptyStage stage;
    // The first cycle says the last praise and wraps round to the first. The third cycle, started
    // at 0, says nothing, so six calls give four sounds.
    stage.scriptChance({.arc4random = {26, 19}});
    for (PraiseCycle cycle :
         {PraiseCycle::startingAnywhere(), PraiseCycle::shortList(), PraiseCycle::startingAt(0)}) {
        cycle.sayNext();
        cycle.sayNext();
    }
    EXPECT_THAT(stage.takeEffects(),
                ElementsAre("woow_01.mp3", "Excellent.mp3", "well_done_01.mp3", "woow_01.mp3"));
}

TEST(SharedEffects, APickRepeatsOnlyAfterItsHistoryIsFull) {
    EmptyStage stage;
    // Traced: 2 is taken; 2 is refused and 0 taken; 5 leaves 2 below 3, is refused, and 1 is
    // taken. The history of three is now full and starts anew, so 1 may come again at once; the
    // next 1 is refused and 0 taken. That uses all eight numbers.
    stage.scriptChance({.arc4random = {2, 2, 0, 5, 1, 1, 1, 0}});
    NoRepeatPick picks(3);
    for (const int expected : {2, 0, 1, 1, 0}) EXPECT_EQ(picks.pickBelow(3), expected);
}

TEST(SharedEffects, APopInHoldsTouchUntilTheLastPictureHasSettled) {
    EmptyStage stage;
    Sprite* first = stage.addMarker();
    stage.screen().popIn({first, stage.addMarker()});
    stage.wait(0.9);
    EXPECT_THAT(stage.takeEffects(), ElementsAre("pop_up_open.mp3"));
    // At 0.9 seconds the picture is still larger than its final size and touch is off. By 0.95
    // both have settled.
    EXPECT_GT(first->scale().x, 1);
    EXPECT_FALSE(stage.screen().touchListener().enabled);
    stage.wait(0.05);
    EXPECT_EQ(first->scale().x, 1);
    EXPECT_TRUE(stage.screen().touchListener().enabled);
}

TEST(SharedEffects, RibbonsFallAndAreGoneBeforeTheNextRound) {
    EmptyStage stage;
    bool nextRound = false;
    stage.screen().celebrateWithRibbons([&] { nextRound = true; });
    stage.wait(0.45);
    EXPECT_THAT(stage.takeEffects(), ElementsAre("cheer_star.mp3"));
    EXPECT_THAT(stage.particles(), ElementsAre("ribbon_fall.plist", "ribbon_fall.plist"));
    // At 3.9 seconds the ribbons are gone but the callback has not run, so the next round never
    // starts with old ribbons on the screen.
    stage.wait(3.45);
    EXPECT_THAT(stage.particles(), IsEmpty());
    EXPECT_FALSE(nextRound);
    stage.wait(0.05);
    EXPECT_TRUE(nextRound);
}

TEST(SharedEffects, DoneIsSaidAtOnceAndLeavingEndsTheCelebration) {
    EmptyStage stage;
    // The next.mp3 sits behind a two-second delay. The screen is left after 0.55 seconds, so
    // hearing it later would mean that the sequence had outlived its screen.
    stage.screen().celebrateDone(sequence(delay(2), stage.screen().sound("next.mp3")));
    EXPECT_THAT(stage.takeEffects(), ElementsAre("done.mp3"));
    stage.wait(0.55);
    stage.open(EmptyScreen::open);
    stage.wait(5);
    EXPECT_THAT(stage.takeEffects(), ElementsAre("cheer_star.mp3"));
}

TEST(SharedControls, TheFanOpensAndFoldsWithTouchOffMeanwhile) {
    EmptyStage stage({.size = {2272, 640}});
    SettingsFanOut fan(stage.screen(), {50, 580}, {0, -85});
    // The first pass opens the fan in 1.2 seconds, the second folds it in 1.5. The window is twice
    // as wide as the layout, so x 50 appears at 100, while the share button ends four steps of 85
    // below 580, at 240.
    for (const auto& [seconds, tip] : {std::pair(1.2, Vec2{100, 240}), {1.5, Vec2{100, 580}}}) {
        fan.openOrClose();
        stage.wait(seconds - 0.05);
        EXPECT_FALSE(stage.screen().touchListener().enabled);
        stage.wait(0.05);
        EXPECT_TRUE(stage.screen().touchListener().enabled);
        EXPECT_THAT(stage.centreOf("Menu_Button_share_button.png"), IsNear(tip));
    }
    // Folded, the share button lies at this same point, yet the touch must go to Settings.
    EXPECT_EQ(fan.itemAt({100, 580}), SettingsFanOut::Item::Settings);
}

TEST(SharedControls, TheSoundToggleStopsEffectsAndPausesOrRestartsTheMusic) {
    EmptyStage stage;
    Sprite* button = stage.addMarker();
    toggleSound(*button);
    EXPECT_THAT(stage.takeEvents(), ElementsAre("effects stop", "music pause"));
    EXPECT_EQ(button->picture(), "Menu_Button_settings_soundoff.png");
    toggleSound(*button);
    // Turning the sound on plays the music from its start rather than resuming the paused one, and
    // stops the effects in this direction as well.
    EXPECT_THAT(stage.takeEvents(), ElementsAre("effects stop", "music play MainSound.mp3 loop"));
    EXPECT_EQ(button->picture(), "Menu_Button_settings_soundon.png");
}

}  // namespace
}  // namespace tamblo
