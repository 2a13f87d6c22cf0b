// Plays number fishing, going only by what is on screen.
#pragma once

#include <map>

#include "activities/learning/number_fish.h"
#include "tests/support/game.h"

namespace tamblo {

inline const Label* numberLabelOf(const Sprite& fish) {
    return &dynamic_cast<const NumberFish&>(fish).label();
}

// All that are drawn, by number; those that wait outside the pond too.
inline std::multimap<int, const Sprite*> fishByNumber(const Game& game) {
    std::multimap<int, const Sprite*> found;
    for (const Sprite* fish : game.sprites("Hungry_Cat_Fish_[1-7].png"))
        found.emplace(std::stoi(numberLabelOf(*fish)->text()), fish);
    return found;
}

// The lowest number left is the one asked for. Returns with that fish on the hook.
inline void hookAskedFish(Game& game) {
    const Sprite& fish = *fishByNumber(game).begin()->second;
    const Rect window{{}, director().winSize()};
    for (int tries = 0; tries < 40 && !window.contains(windowBox(fish).centre()); ++tries)
        game.wait(0.25);
    game.down(windowBox(fish).centre());
    game.move(windowBox(fish).centre());
    game.up(windowBox(fish).centre());
}

// Catches every fish that is still to come, up to 50, and waits for the game to start again.
inline void finishFishingRound(Game& game) {
    constexpr double kLongestCatch = 2.05;
    const auto asked = [&] { return fishByNumber(game).begin()->first; };
    game.wait(kLongestCatch);
    for (int number = asked(); number <= 50; ++number) {
        ASSERT_EQ(asked(), number);
        hookAskedFish(game);
        ASSERT_TRUE(game.shows("Hungry_Cat_HookHalf.png")) << "Fish " << number << " did not bite";
        game.wait(kLongestCatch);
    }
    game.wait(1.1);
    ASSERT_EQ(game.sceneName(), "Hungry_Cat");
    ASSERT_EQ(asked(), 1);
}

}  // namespace tamblo
