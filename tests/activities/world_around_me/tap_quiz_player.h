// Plays the two quizzes: find the danger, and the seasons.
#pragma once

#include <map>

#include "tests/activities/world_around_me/playing.h"

namespace tamblo {
namespace around_me {

// What the pack's pictures show, by the question that they answer.
inline const std::map<std::string, Texts> kSeasonAnswers = {
    {"Find monsoon food.", {"food_01_1", "food_02_1", "food_03_1"}},
    {"Find monsoon wear.", {"wear_01_2", "wear_02_2", "wear_03_1"}},
    {"Find summer food.", {"food_01_3", "food_02_2", "food_03_2", "summer_4"}},
    {"Find summer wear.", {"summer_1", "summer_2", "summer_5", "wear_02_3", "wear_03_2"}},
    {"Find winter food.", {"food_01_2", "food_02_3", "food_03_3", "winter_3", "winter_4"}},
    {"Find winter wear.", {"wear_01_1", "wear_01_3", "wear_02_1", "wear_03_3", "winter_2"}},
};

struct QuizRound {
    Texts right, wrong;
};

inline QuizRound readQuiz(const Game& game) {
    const auto season = kSeasonAnswers.find(game.labels().at(0));
    const auto isRight = [&](const std::string& picture) {
        if (season == kSeasonAnswers.end()) return numberIn(picture) <= 12;
        return std::ranges::count(season->second, picture.substr(0, picture.find('.'))) > 0;
    };
    QuizRound round;
    for (const std::string& picture : game.pictures("*[0-9].png"))
        (isRight(picture) ? round.right : round.wrong).push_back(picture);
    return round;
}

}  // namespace around_me

// Ends with the next round ready to play.
inline void finishTapQuizRound(Game& game) {
    game.wait(2);
    const Texts right = around_me::readQuiz(game).right;
    ASSERT_THAT(right, SizeIs(1)) << game.labels().at(0);
    game.tap(right[0]);
    ASSERT_TRUE(game.shows(around_me::kTick));
    game.wait(2);
    ASSERT_FALSE(game.shows(around_me::kTick));
}

}  // namespace tamblo
