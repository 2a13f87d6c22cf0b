/*
 * Plays the school objects by tapping pictures and moving the clock, then reads back sounds,
 * ticks, crosses and sizes. The picture's number decides what is right: up to 15 belongs in
 * school, anything above does not. Effects are drained or forgotten before the moment under test,
 * so exact sound lists cover only what came after.
 */
#include <set>

#include "tests/activities/world_around_me/school_objects_player.h"

namespace tamblo::around_me {
namespace {

// Needs a picture numbered above 15 on the screen, since the search result is dereferenced as it
// is.
std::string anotherObject(const Game& game) {
    const Texts objects = game.pictures("ga_obj_*");
    return *std::ranges::find_if_not(objects, belongsInSchool);
}

TEST(SchoolObjects, EachObjectAnswersOneTapWithATickOrACross) {
    Game game{SceneManager::OnChoose_Only_School_Ojbect};
    game.wait(1);
    EXPECT_THAT(game.takeEffects(), ElementsAre("SchoolObject.mp3"));
    const std::string right = schoolObjects(game).at(0);
    const std::string wrong = anotherObject(game);
    // Six taps, but only the first on each object may count, which leaves one wrong sound and one
    // praise.
    for (int again = 0; again < 3; ++again) {
        game.tap(wrong);
        game.tap(right);
    }
    game.wait(2);
    EXPECT_THAT(game.takeEffects(), ElementsAre(kWrongSound, IsPraise()));
    EXPECT_THAT(game.centreOf(kTick), IsNear(game.centreOf(right)));
    EXPECT_THAT(game.centreOf(kCross), IsNear(game.centreOf(wrong)));

    finishSchoolObjectsRound(game);
    EXPECT_FALSE(game.shows(kCross));
}

TEST(SchoolObjects, ThreeQuickTapsAreCelebratedOnceWhileThePicturesRest) {
    Game game{SceneManager::OnChoose_Only_School_Ojbect};
    game.wait(1);
    for (const std::string& object : schoolObjects(game)) game.tap(object);
    game.wait(0.6);
    game.forgetEvents();
    // Tapped after the third tick, this wrong object must stay silent: the list below holds the
    // cheer alone. The ticks still stand 4.2 seconds after the taps and are gone by 6.2.
    game.tap(anotherObject(game));
    game.wait(3.6);
    EXPECT_THAT(game.sprites(kTick), SizeIs(3));
    game.wait(2);
    EXPECT_FALSE(game.shows(kTick));
    EXPECT_THAT(game.takeEffects(), ElementsAre("cheer_star.mp3"));
}

TEST(SchoolObjects, AnObjectTappedWhileItGrowsStillReachesFullSize) {
    Game game{SceneManager::OnChoose_Only_School_Ojbect};
    game.wait(0.5);
    // Half a second in, the entrance is still running. The tick proves that the tap counted, and
    // the sizes are then checked in this round and the next.
    game.tap(schoolObjects(game).at(0));
    ASSERT_TRUE(game.shows(kTick));
    const auto areFullSize = testing::Each(testing::Property(&Node::scale, Vec2{1, 1}));
    game.wait(1);
    EXPECT_THAT(game.sprites("ga_obj_*"), areFullSize);
    finishSchoolObjectsRound(game);
    EXPECT_THAT(game.sprites("ga_obj_*"), areFullSize);
}

TEST(SchoolObjects, FiveRoundsShowAllFifteenAndNoObjectCoversAnother) {
    Game game{SceneManager::OnChoose_Only_School_Ojbect};
    game.wait(1);
    std::set<std::string> seen;
    // Three school objects a round make 15 in five rounds, so the set reaches 15 only if none of
    // them comes twice.
    for (int round = 0; round < 5; ++round) {
        const std::vector<const Sprite*> objects = game.sprites("ga_obj_*");
        ASSERT_THAT(objects, SizeIs(7));
        // A box meets itself, so the expected answer is true for a picture paired with itself and
        // false for any other pair.
        for (const Sprite* one : objects) {
            for (const Sprite* other : objects)
                EXPECT_EQ(windowBox(*one).intersects(windowBox(*other)), one == other);
        }
        for (const std::string& object : schoolObjects(game)) seen.insert(object);
        ASSERT_NO_FATAL_FAILURE(finishSchoolObjectsRound(game));
    }
    EXPECT_THAT(seen, SizeIs(15));
}

}  // namespace
}  // namespace tamblo::around_me
