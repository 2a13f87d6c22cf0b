/*
 * Plays both quizzes through readQuiz, which sorts the pictures on show into right and wrong by
 * the question's label or, without a season question, by their number. The tests cover the answers
 * to taps, the variety over many rounds and the order of drawing. A reading holds for one round
 * only, so it is taken afresh before each round that needs it.
 */
#include <set>

#include "tests/activities/world_around_me/tap_quiz_player.h"

namespace tamblo::around_me {
namespace {

TEST(TapQuizzes, WrongPicturesAreCrossedOutUntilTheRightOneBringsTheNextRound) {
    for (const auto open :
         {SceneManager::Onworld_around_me_DangerObj, SceneManager::Onworld_around_me_Monsoon}) {
        Game game{open};
        SCOPED_TRACE(game.sceneName());
        game.wait(1);
        game.forgetEvents();
        const auto [right, wrong] = readQuiz(game);
        for (const std::string& picture : wrong) {
            game.tap(picture);
            // Nothing counts during the shake, and this picture never again.
            game.tap(right.at(0));
            // Half a second outlasts the shake. The right picture is accepted straight after the
            // last pass of this loop, so the silence of the second tap comes from the cross and
            // not from touch being off.
            game.wait(0.5);
            game.tap(picture);
            EXPECT_THAT(game.takeEffects(), ElementsAre(kWrongSound));
        }

        game.tap(right.at(0));
        game.wait(0.8);
        EXPECT_THAT(game.takeEffects(), ElementsAre(IsPraise()));
        EXPECT_THAT(game.centreOf(kTick), IsNear(game.centreOf(right[0])));
        EXPECT_THAT(game.sprites(kCross), SizeIs(wrong.size()));
        // The marks stand at 0.8 seconds and are gone at 0.95. The pattern matches the names of
        // both the tick and the cross.
        game.wait(0.15);
        EXPECT_FALSE(game.shows("*checkmark.png"));
        EXPECT_NE(readQuiz(game).right, right);
    }
}

TEST(FindTheDanger, AsksOnceAndShowsTwelveDangersInSixPlaces) {
    Game game{SceneManager::Onworld_around_me_DangerObj};
    std::set<std::string> dangers;
    std::set<std::pair<long, long>> places;
    // Twelve rounds must give twelve different dangers, so none may come twice before all have
    // been shown.
    for (int round = 0; round < 12; ++round) {
        const std::string danger = readQuiz(game).right.at(0);
        const Vec2 place = game.centreOf(danger);
        dangers.insert(danger);
        // Rounding to whole units keeps tiny float differences from counting as new places.
        places.emplace(std::lround(place.x), std::lround(place.y));
        ASSERT_NO_FATAL_FAILURE(finishTapQuizRound(game));
    }
    EXPECT_THAT(dangers, SizeIs(12));
    EXPECT_THAT(places, SizeIs(6));
    // The effects of all twelve rounds are still uncollected here, so this also proves that later
    // rounds do not repeat the question.
    EXPECT_THAT(game.takeEffects(), Contains("FindDangerObject.mp3").Times(1));
}

TEST(FindTheDanger, TheHarmlessThingsComeInTheSameOrderAtEveryLaunch) {
    const auto harmless = [](std::uint32_t seed) {
        return readQuiz(Game{SceneManager::Onworld_around_me_DangerObj, {.seed = seed}}).wrong;
    };
    // Two different seeds must give the same list in the same order, so chance has no part in it.
    EXPECT_EQ(harmless(1), harmless(2));
}

TEST(SeasonsQuiz, EachOfFifteenQuestionsIsSpokenAsWrittenAndHasOneAnswer) {
    const std::map<std::string, std::string> voices = {
        {"Find monsoon food.", "MonsoonFood.mp3"}, {"Find monsoon wear.", "MonsoonWear.mp3"},
        {"Find summer food.", "SummerFood.mp3"},   {"Find summer wear.", "SummerWear.mp3"},
        {"Find winter food.", "WinterFood.mp3"},   {"Find winter wear.", "WinterWear.mp3"},
    };
    Game game{SceneManager::Onworld_around_me_Monsoon};
    std::set<std::string> answers;
    for (int question = 0; question < 15; ++question) {
        // The question has to be the last sound so far, after the praise for the round before.
        // Taking the effects also clears them for the next question.
        EXPECT_EQ(game.takeEffects().back(), voices.at(game.labels().at(0)));
        const auto [right, wrong] = readQuiz(game);
        EXPECT_THAT(wrong, SizeIs(3));
        answers.insert(right.at(0));
        ASSERT_NO_FATAL_FAILURE(finishTapQuizRound(game));
    }
    EXPECT_THAT(answers, SizeIs(15));
}

TEST(SeasonsQuiz, TheQuestionsBoxLiesOverThePictures) {
    // The pictures are listed from back to front, so the last is the frontmost and the one before
    // it lies just beneath.
    const Texts drawn = Game{SceneManager::Onworld_around_me_Monsoon}.pictures();
    EXPECT_EQ(drawn.at(drawn.size() - 2), "fruits_box.png");  // The back button is in front.
}

}  // namespace
}  // namespace tamblo::around_me
