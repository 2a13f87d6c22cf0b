/*
 * Draws the rod, moves its line and hook about the pond board, and shows a caught fish on the hook
 * for a moment. One fish of each kind is made at the start and hidden on the hook holder, so the
 * fish follow every cast without being moved themselves. The constructor neither draws the line
 * nor places the hook, so putAtRest or castTo must come first.
 */
#include "activities/learning/fishing_rod.h"

#include "engine/actions.h"

namespace tamblo {
namespace {

constexpr const char* kHook = "Hungry_Cat_Hook.png";
// Without its bend, which is in the fish's mouth.
constexpr const char* kHalfHook = "Hungry_Cat_HookHalf.png";

constexpr Vec2 kRodPlace{-10, 345};
constexpr Vec2 kRodTip{190, 480};
constexpr Vec2 kLineEndAtRest{190, 300};
constexpr float kLineRadius = 1.75f;

// How each kind hangs on the hook holder, head up.
struct Hanging {
    Vec2 place;
    float degrees;
    Vec2 label;
};
constexpr Hanging kHangings[NumberFish::kKinds] = {
    {{15, -25}, -90, {105, 72}},  // 1
    {{35, -25}, -70, {105, 72}},  // 2
    {{35, -20}, 70, {102, 72}},   // 3
    {{25, -7}, 70, {102, 72}},    // 4
    {{40, -12}, 70, {100, 73}},   // 5
    {{35, -20}, -70, {106, 73}},  // 6
    {{30, -10}, 90, {100, 70}},   // 7
};

}  // namespace

FishingRod::FishingRod(Node& board, ActivityScene& owner) : scene(owner) {
    board.addSprite("Hungry_Cat_rod_1.png", kRodPlace)->setScale(0.4f);
    hookHolder = board.addSprite(kHook, {}, 1);
    // Hides the holder's own picture only; the hook and the fish it carries must still show.
    hookHolder->setOpacity(0);
    catchHook = board.addSprite(kHook, {});
    catchHook->setScale(0.35f);
    catchHook->setOpacity(0);

    for (int kind = 0; kind < NumberFish::kKinds; ++kind) {
        const Hanging& hanging = kHangings[kind];
        NumberFish* fish = hookHolder->addChild(NumberFish::create(kind), hanging.place);
        fish->setVisible(false);
        fish->setRotation(hanging.degrees);
        // Turned back, so that the number stands upright.
        fish->label().setRotation(-hanging.degrees);
        // The NumberFish constructor placed the label for a swimming fish, so it is moved for this
        // pose.
        fish->label().setPosition(hanging.label);
        hangingFish[kind] = fish;
    }
    hook = hookHolder->addSprite(kHook, {22, 36}, 100);
    line = board.addChild(LineNode::create(), 1);
}

void FishingRod::putAtRest() {
    drawLineTo(kLineEndAtRest);
    // That is {180, 265}, with the catch hook 10 lower.
    hookHolder->setPosition(kRodPlace + Vec2{190, -80});
    catchHook->setPosition(kRodPlace + Vec2{190, -90});
}

// A cast to {400, 200} puts the holder at {390, 170} and the catch hook at {390, 150}.
void FishingRod::castTo(Vec2 point) {
    drawLineTo(point);
    hookHolder->setPosition(point + Vec2{-10, -30});
    catchHook->setPosition(point + Vec2{-10, -50});
}

void FishingRod::hang(int index) {
    hook->setPicture(kHalfHook);
    // An animation of one frame serves to put the whole hook back, just as the fish is hidden.
    hook->runAction(sequence(delay(kHangingSeconds), animate({kHook}, 0.01f)));

    // Index 9 shows kind 9 % 7 = 2 with the number 10.
    NumberFish& fish = *hangingFish[index % NumberFish::kKinds];
    fish.label().setText(std::to_string(index + 1));
    fish.setVisible(true);
    // Four steps of 0.12 s make 0.48 s, so the wriggle ends just before the fish is hidden at 0.5
    // s.
    fish.runAction(wriggle());
    fish.runAction(sequence(delay(kHangingSeconds), hide()));
}

Action FishingRod::wriggle() const {
    constexpr float kStep = 0.12f, kFull = NumberFish::kScale, kSquashed = 0.75f;
    return sequence(scaleTo(kStep, kSquashed, kFull), delay(kStep), scene.sound("Fish_Catch.mp3"),
                    scaleTo(kStep, kFull, kSquashed), scaleTo(kStep, kFull));
}

void FishingRod::drawLineTo(Vec2 end) {
    // Without this, the line's earlier positions would stay drawn.
    line->clear();
    line->drawSegment(kRodTip, end, kLineRadius, kWhite);
}

}  // namespace tamblo
