// A picture carried by one hand while the other hand plays too, and a trip to the background in
// the middle of it: what every screen that carries pictures must bear.
#pragma once

#include <sstream>

#include "tests/support/game.h"

namespace tamblo {

// What is drawn of the pictures that match, and where, in the window.
inline Texts boxesOf(const Game& game, const std::string& pattern) {
    Texts boxes;
    for (const Sprite* sprite : game.sprites(pattern)) {
        std::ostringstream box;
        box << sprite->picture() << " ";
        PrintTo(windowBox(*sprite), &box);
        boxes.push_back(box.str());
    }
    return boxes;
}

struct TwoHands {
    // What the carried picture is called, as it waits and as it is carried.
    std::string pattern;
    Vec2 grip;
    // Where nothing takes the picture.
    Vec2 away;
    // Where the other hand lands: on another picture, where there is one.
    Vec2 otherHand;
};

// One finger takes the picture and carries it away. Another finger lands, moves and lifts, and
// neither moves nor drops what the first holds. Then the game goes to the background, which gives
// up both fingers at once, the carrying one second: the picture goes home in silence, and stays.
inline void carryWithTwoHandsAndLeave(Game& game, const TwoHands& hands) {
    constexpr int kCarrying = 1, kOther = 0;
    const Texts atHome = boxesOf(game, hands.pattern);
    game.down(hands.grip, kCarrying);
    game.move(hands.away, kCarrying);
    // Some pictures nod as they are taken.
    game.wait(0.3);
    const Texts carried = boxesOf(game, hands.pattern);
    ASSERT_NE(carried, atHome) << "Nothing was taken";
    game.forgetEvents();

    game.down(hands.otherHand, kOther);
    game.move(hands.otherHand + Vec2{40, -30}, kOther);
    game.up(hands.otherHand + Vec2{40, -30}, kOther);
    EXPECT_EQ(boxesOf(game, hands.pattern), carried) << "The other hand moved or dropped it";
    EXPECT_THAT(game.takeEffects(), IsEmpty()) << "The other hand took something";
    game.move(hands.away + Vec2{20, 10}, kCarrying);
    EXPECT_NE(boxesOf(game, hands.pattern), carried) << "It no longer follows its own finger";

    game.down(hands.otherHand, kOther);
    game.setInBackground(true);
    game.setInBackground(false);
    game.wait(0.5);
    EXPECT_EQ(boxesOf(game, hands.pattern), atHome) << "A cancelled drag left it out";
    EXPECT_THAT(game.takeEffects(), IsEmpty());

    game.drag(hands.away, hands.away + Vec2{30, 30});
    EXPECT_EQ(boxesOf(game, hands.pattern), atHome) << "A later touch carried it off";
}

}  // namespace tamblo
