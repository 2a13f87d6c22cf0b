/*
 * Keeps a numbered fish swimming from end to end for ever, facing the way it goes. startInPond
 * takes place, wait and pace from the kind's row in kFirstSwims, while swimIn brings the fish in
 * from beyond the turning points at a given height and pace. Both repeat a pair of legs, and each
 * leg flips the picture and moves the number before it sets off.
 */
#include "activities/learning/number_fish.h"

#include "common/numbered.h"
#include "engine/actions.h"

namespace tamblo {
namespace {

// The number's place follows the picture, because flipping a sprite leaves its children alone.
struct Look {
    // The way the unflipped picture looks; the fish is flipped whenever it swims the other way.
    bool facesRight;
    Vec2 labelAtFirst, label, labelFlipped;
};
constexpr Look kLooks[NumberFish::kKinds] = {
    {true, {105, 70}, {104, 70}, {95, 70}},    // 1
    {true, {95, 74}, {102, 74}, {95, 74}},     // 2
    {false, {103, 73}, {103, 73}, {100, 73}},  // 3
    {false, {100, 73}, {100, 73}, {95, 73}},   // 4
    {false, {100, 70}, {100, 72}, {98, 72}},   // 5
    {true, {105, 70}, {105, 72}, {95, 72}},    // 6
    {false, {102, 70}, {102, 70}, {102, 70}},  // 7
};

// A first swim to one end of the pond, then back and forth for ever.
struct Swim {
    Vec2 start;
    float wait;
    bool rightwards;
    // `back` is the leg against the first swim's direction, `forth` the one along it.
    float firstSeconds, backSeconds, forthSeconds;
};
constexpr Swim kFirstSwims[NumberFish::kKinds] = {
    {{95, 150}, 0.25f, true, 8.5f, 7.5f, 11},     // 1
    {{1065, 55}, 0, false, 9, 8.5f, 10.5f},       // 2
    {{360, 185}, 0.15f, false, 3, 9.5f, 9.5f},    // 3
    {{435, 20}, 0.1f, false, 4.5f, 10.5f, 8.5f},  // 4
    {{585, 215}, 0.2f, false, 7, 11, 7.5f},       // 5
    {{740, -5}, 0, true, 5, 7, 11},               // 6
    {{875, 215}, 0.1f, false, 6.5f, 8, 10.5f},    // 7
};

// For a fish going right in kFirstTurns, ahead is 1130 and behind is 65; going left, they change
// places.
struct Ends {
    float left, right;

    constexpr float ahead(bool rightwards) const { return rightwards ? right : left; }
    constexpr float behind(bool rightwards) const { return ahead(!rightwards); }
};
constexpr Ends kFirstTurns{65, 1130};
constexpr Ends kLaterTurns{45, 1230};
constexpr Ends kEntrances{-200, 1350};

}  // namespace

// Index 9 gives kind 2, the picture "Hungry_Cat_Fish_3.png" and the number 10. `kind` is used to
// place the label, so it must be declared before numberLabel.
NumberFish::NumberFish(int index)
    : Sprite(numbered("Hungry_Cat_Fish_%d.png", index % kKinds + 1)),
      kind(index % kKinds),
      numberLabel(addChild(Label::create(std::to_string(index + 1), {"ARLRDBD_0.TTF", 40}, kBlack),
                           kLooks[kind].labelAtFirst)) {
    setScale(kScale);
}

void NumberFish::startInPond() {
    const Swim& swim = kFirstSwims[kind];
    const Vec2 firstTurn{kFirstTurns.ahead(swim.rightwards), swim.start.y};
    setPosition(swim.start);
    // Only the second kind starts flipped, and its labelAtFirst is already its flipped place, so
    // the number needs no move here.
    setFlippedX(swim.rightwards != kLooks[kind].facesRight);
    runAction(sequence(delay(swim.wait), moveTo(swim.firstSeconds, firstTurn), swimBackAndForth()));
}

Action NumberFish::swimBackAndForth() {
    const Swim& swim = kFirstSwims[kind];
    const auto turn = [&](float x) { return Vec2{x, swim.start.y}; };
    // The first kind has reached 1130 by now: it goes back to 65 in 7.5 s, then forth to 1130 in
    // 11 s.
    return repeatForever(sequence(
        leg(turn(kFirstTurns.behind(swim.rightwards)), swim.backSeconds, !swim.rightwards),
        leg(turn(kFirstTurns.ahead(swim.rightwards)), swim.forthSeconds, swim.rightwards)));
}

void NumberFish::swimIn(float height, float secondsEachWay) {
    // Every fish enters flipped, against the way its picture looks: one that faces right starts at
    // 1350, swims left to 45, then right to 1230. The first leg is longer than the later ones but
    // takes the same time, so it is a little faster.
    const bool rightwards = !kLooks[kind].facesRight;
    setPosition({kEntrances.behind(rightwards), height});
    const auto turn = [&](float x) { return Vec2{x, height}; };
    runAction(repeatForever(
        sequence(leg(turn(kLaterTurns.ahead(rightwards)), secondsEachWay, rightwards),
                 leg(turn(kLaterTurns.behind(rightwards)), secondsEachWay, !rightwards))));
}

Action NumberFish::leg(Vec2 turn, float seconds, bool rightwards) {
    const bool flipped = rightwards != kLooks[kind].facesRight;
    // The call holds `this`, so the action must not outlive the fish; both callers run it on the
    // fish itself.
    return sequence(flipX(flipped), call([this, flipped] { placeNumber(flipped); }),
                    moveTo(seconds, turn));
}

void NumberFish::placeNumber(bool flipped) {
    numberLabel->setPosition(flipped ? kLooks[kind].labelFlipped : kLooks[kind].label);
}

}  // namespace tamblo
