// A fish of the pond, with its number on its side. Seven kinds follow each other by number, and
// each knows how it swims and where its number sits.
#pragma once

#include "engine/label.h"
#include "engine/sprite.h"

namespace tamblo {

class NumberFish final : public Sprite {
public:
    static constexpr int kKinds = 7;
    static constexpr float kScale = 0.9f;

    // The fish with index 0 is number 1. The number is a child of the fish, drawn just after it,
    // like a sticker on its side: a fish that swims in front covers both.
    explicit NumberFish(int index);
    static std::shared_ptr<NumberFish> create(int index) {
        return std::make_shared<NumberFish>(index);
    }

    Label& label() const { return *numberLabel; }

    // For the first fish of each kind, which is in the pond from the start.
    void startInPond();
    // For the later ones, which come in from beyond the pond's edge.
    void swimIn(float height, float secondsEachWay);

private:
    // Back and forth for ever, from the end of the first swim.
    Action swimBackAndForth();
    // Turns towards the turning point and swims there, along its row.
    Action leg(Vec2 turn, float seconds, bool rightwards);
    // Puts the number on the pale patch, which moves when the fish is flipped.
    void placeNumber(bool flipped);

    int kind;
    Label* numberLabel;
};

}  // namespace tamblo
