// A game in which one picture of a few is the answer. A tap on it brings the next round; a tap on
// another crosses that one out.
#pragma once

#include "activities/world_around_me/around_me_activity.h"

namespace tamblo {

class TapQuiz : public AroundMeActivity {
protected:
    // Adds the frame, and in it the answer and that many other pictures, all blank as yet.
    Sprite* addFrame(Vec2 design, std::size_t otherCount);
    Sprite& answer() const { return *choices.front().picture; }
    Sprite& other(std::size_t index) const { return *choices[index + 1].picture; }
    // Wipes the last round's ticks and crosses off the pictures and pops them in.
    void present(const PopInStyle& style);

private:
    struct Choice {
        Sprite* picture = nullptr;
        // A tapped picture takes no more taps this round.
        bool isTapped = false;
    };

    // Deals a round and presents it.
    virtual void dealRound() = 0;

    void onTap() final;
    void dealNextRoundSoon();

    // The answer comes first.
    std::vector<Choice> choices;
};

}  // namespace tamblo
