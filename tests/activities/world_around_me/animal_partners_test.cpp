/*
 * Plays rounds in which two animals on the left are dragged to their shadows on the right. The
 * fixture scripts the random draws, so the tests can name exact animals and places, and it
 * discards the opening events. The tests then follow a round in order: placing, stepping forward,
 * speaking, and moving on by the next button.
 */
#include <set>

#include "tests/activities/world_around_me/animal_partners_player.h"

namespace tamblo::around_me {
namespace {

class AnimalPartners : public testing::Test {
protected:
    AnimalPartners() {
        // The praise, crossed shadows, the lion and the monkey.
        game.scriptChance({.arc4random = {1, 1, 0, 1}});
        // The draws are consumed while the round is set up, so the script has to come first.
        game.open(SceneManager::Onworld_around_me_wild_animal);
        game.wait(1);
        game.forgetEvents();
    }

    static constexpr const char* kLion = "wild_1_1.png";
    static constexpr const char* kMonkey = "wild_2_1.png";
    // Animals start on the left and shadows stand on the right. Crossed means that the lion, upper
    // left, belongs to the lower right.
    static constexpr Vec2 kUpperLeft{318, 440}, kLowerLeft{318, 200};
    static constexpr Vec2 kUpperRight{818, 440}, kLowerRight{818, 200};

    Game game;
};

TEST_F(AnimalPartners, AnAnimalStaysOnlyOnItsOwnShadow) {
    // The first miss is the monkey's shadow, the second 85 units beside the lion's own. The drop
    // at 75 units counts, so the sideways reach ends between the two.
    for (const Vec2 miss : {kUpperRight, kLowerRight - Vec2{85, 0}}) {
        game.drag(kLion, miss);
        EXPECT_THAT(game.centreOf(kLion), IsNear(kUpperLeft));
        EXPECT_THAT(game.takeEffects(), ElementsAre("item_selection.mp3"));
    }
    game.drag(kLion, kLowerRight - Vec2{75, 0});
    EXPECT_THAT(game.centreOf(kLion), IsNear(kLowerRight));
    EXPECT_THAT(game.pictures("wild_*_2.png"), ElementsAre("wild_2_2.png"));
    EXPECT_THAT(game.takeEffects(), ElementsAre("item_selection.mp3", "Excellent.mp3"));

    // A placed animal can't be dragged away again.
    game.drag(kLion, kUpperLeft);
    EXPECT_THAT(game.centreOf(kLion), IsNear(kLowerRight));
}

TEST_F(AnimalPartners, ABareTapPlacesNothingWhereverTheLastDragEnded) {
    // The drag ends on the monkey's shadow. A tap without a move must not reuse that point and
    // place the monkey there.
    game.drag(kLion, kUpperRight);
    game.tap(kMonkey);
    EXPECT_THAT(game.centreOf(kMonkey), IsNear(kLowerLeft));
    EXPECT_THAT(game.takeEffects(), Not(Contains(IsPraise())));
}

TEST_F(AnimalPartners, PlacedAnimalsStepForwardAndSayTheirNames) {
    dragAnimalsToShadows(game);
    game.wait(1.4);
    game.forgetEvents();
    game.tap(kMonkey);
    EXPECT_THAT(game.takeEffects(), IsEmpty());

    game.wait(0.5);
    EXPECT_THAT(game.centreOf(kLion), IsNear({418, 320}));
    EXPECT_THAT(game.centreOf(kMonkey), IsNear({718, 320}));
    // The lion's tap comes while the monkey is speaking and is dropped, not saved for later. After
    // 0.7 seconds it is heard.
    game.tap(kMonkey);
    game.tap(kLion);
    EXPECT_THAT(game.takeEffects(), ElementsAre("Wild_Animal_Sound_B_Shape_2.mp3"));
    game.wait(0.7);
    game.tap(kLion);
    EXPECT_THAT(game.takeEffects(), ElementsAre("Wild_Animal_Sound_B_Shape_1.mp3"));
}

TEST_F(AnimalPartners, TheNextButtonComesAfterFourSecondsAndStartsACleanRound) {
    dragAnimalsToShadows(game);
    game.wait(3.9);
    EXPECT_FALSE(showsNextButton(game));
    game.wait(0.2);
    game.forgetEvents();

    // The third order leaves the shadows crossed. Then the elephant and the cat.
    game.scriptChance({.arc4random = {2, 2, 3}});
    game.tap(Vec2{870, 100});
    // The new animals exist already but are still at scale 0; they have grown in by the end of the
    // next wait.
    game.wait(0.3);
    EXPECT_FALSE(showsNextButton(game));
    EXPECT_EQ(game.sprite("wild_3_1.png").scale(), (Vec2{0, 0}));
    game.wait(0.7);
    EXPECT_THAT(game.centreOf("wild_3_1.png"), IsNear(kUpperLeft));
    EXPECT_THAT(game.centreOf("wild_3_2.png"), IsNear(kLowerRight));
    EXPECT_THAT(game.takeEffects(), ElementsAre("next.mp3", "pop_up_open.mp3"));
}

TEST_F(AnimalPartners, EightRoundsShowSixteenAnimals) {
    std::set<std::string> seen;
    for (int round = 0; round < 8; ++round) {
        for (const std::string& animal : game.pictures("wild_*_1.png")) seen.insert(animal);
        ASSERT_NO_FATAL_FAILURE(finishAnimalPartnersRound(game));
    }
    // Eight rounds of two make 16, so one repeated animal would leave the set short.
    EXPECT_THAT(seen, SizeIs(16));
}

}  // namespace
}  // namespace tamblo::around_me
