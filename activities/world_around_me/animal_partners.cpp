#include "activities/world_around_me/animal_partners.h"

#include <algorithm>
#include <utility>

#include "activities/world_around_me/jungle.h"
#include "app/host_bridge.h"

namespace tamblo {
namespace {

constexpr int kAnimalCount = 17;

// In board units, the upper row first.
constexpr Vec2 kAnimalPlaces[] = {{222, 413}, {222, 173}};
constexpr Vec2 kPartnerPlaces[] = {{722, 413}, {722, 173}};
// Where a marker meets no other.
constexpr Vec2 kParked{4720250, 2930120};

enum Order { kLevel, kCrossed, kAsBefore, kOrderCount };

constexpr float kOnShowScale = 1.5f;
constexpr float kPulseSeconds = 0.35f;

Action stepForward(float seconds, Vec2 place) {
    return sequence(delay(1), spawn(moveTo(seconds, place), scaleTo(seconds, kOnShowScale)));
}

Action bow() { return pulse(kPulseSeconds, 1.4f, kOnShowScale); }

}  // namespace

void world_around_me_wild_animal::setUp() {
    board_ = addJungle(*this);
    addBackButton();
    nextButton_ = placeSprite("Level_Screennext_button.png", {870, 100}, 1000);
    nextButton_->setFlippedX(true);
    nextButton_->setVisible(false);

    for (std::size_t i = 0; i < pairs_.size(); ++i) {
        pairs_[i].animal = board_->addSprite("wild_1_1.png", kAnimalPlaces[i], 101);
        pairs_[i].partner = board_->addSprite("wild_1_2.png", kPartnerPlaces[i], 100);
        pairs_[i].target = addMarker();
    }
    dragMarker_ = addMarker();

    Position_Call();
    InterfaceJNI::IntertialCall();
}

Sprite* world_around_me_wild_animal::addMarker() {
    Sprite* marker = board_->addSprite("grass_1.png", kParked, 100);
    marker->setScale(0.2f);
    marker->setOpacity(0);
    return marker;
}

void world_around_me_wild_animal::Position_Call() {
    const int order = orders_.pickBelow(kOrderCount);
    for (std::size_t i = 0; i < pairs_.size(); ++i) {
        const Pair& pair = pairs_[i];
        if (order != kAsBefore)
            pair.partner->setPosition(kPartnerPlaces[order == kCrossed ? 1 - i : i]);
        pair.target->setPosition(pair.partner->position());
        // The next button comes before the last round's bows are over.
        pair.animal->stopAllActions();
        pair.animal->setPosition(kAnimalPlaces[i]);
        setMark(pair.animal, Mark::Available);
    }
    Load_Call_Animal();
}

void world_around_me_wild_animal::Load_Call_Animal() {
    for (Pair& pair : pairs_) {
        pair.number = animals_.pickBelow(kAnimalCount) + 1;
        pair.animal->setPicture(numbered("wild_%d_1.png", pair.number));
        pair.partner->setPicture(numbered("wild_%d_2.png", pair.number));
    }
    popIn({pairs_[0].animal, pairs_[1].animal, pairs_[0].partner, pairs_[1].partner});
}

void world_around_me_wild_animal::onTap() {
    if (nextButton_->isVisible() && isTouched(nextButton_)) return startNextRound();
    if (inHand_) return;
    for (Pair& pair : pairs_) {
        if (!isTouched(pair.animal)) continue;
        if (markOf(pair.animal) == Mark::Available) return pickUp(pair);
        if (markOf(pair.animal) == Mark::RoundDone) return Animal_Name_Voice_Call(pair);
    }
}

void world_around_me_wild_animal::pickUp(Pair& pair) {
    inHand_ = &pair;
    pickedUpAt_ = pair.animal->position();
    setMark(pair.animal, Mark::Touched);
    // Otherwise a bare tap would be judged by where the last drag ended.
    dragMarker_->setPosition(kParked);
    CallSound("item_selection.mp3");
}

void world_around_me_wild_animal::onTouchesMoved(const Touch& touch) {
    if (!inHand_) return;
    const Vec2 finger = board_->toNodeSpace(touch.location);
    inHand_->animal->setPosition(finger);
    dragMarker_->setPosition(finger);
}

void world_around_me_wild_animal::onTouchesEnded(const Touch&) {
    const Pair* dropped = std::exchange(inHand_, nullptr);
    if (!dropped) return;
    if (!dragMarker_->boundingBox().intersects(dropped->target->boundingBox())) {
        dropped->animal->setPosition(pickedUpAt_);
        setMark(dropped->animal, Mark::Available);
        return;
    }
    dropped->animal->setPosition(dropped->target->position());
    setMark(dropped->animal, Mark::Joined);
    dropped->partner->setVisible(false);
    Completed_Call();
    RandomSoundCall();
}

void world_around_me_wild_animal::Completed_Call() {
    const auto isPlaced = [](const Pair& pair) { return markOf(pair.animal) == Mark::Joined; };
    if (!std::ranges::all_of(pairs_, isPlaced)) return;

    TouchEnable(false);
    for (const Pair& pair : pairs_) setMark(pair.animal, Mark::RoundDone);
    pairs_[0].animal->runAction(stepForward(0.8f, {322, 293}));
    pairs_[0].animal->runAction(sequence(delay(2), repeat(4, bow())));
    pairs_[1].animal->runAction(sequence(stepForward(0.6f, {622, 293}), touchOn()));
    nextButton_->runAction(
        sequence(delay(4), show(), repeat(12, pulse(kPulseSeconds, 0.9f * scaleMin, scaleMin))));
}

void world_around_me_wild_animal::Animal_Name_Voice_Call(const Pair& pair) {
    TouchEnable(false);
    pair.animal->stopAllActions();
    pair.animal->setScale(kOnShowScale);
    pair.animal->runAction(sequence(bow(), touchOn()));
    CallSound(numbered("Wild_Animal_Sound_B_Shape_%d.mp3", pair.number));
}

void world_around_me_wild_animal::startNextRound() {
    nextButton_->stopAllActions();
    nextButton_->setScale(scaleMin);
    nextButton_->setVisible(false);
    CallSound("next.mp3");
    Position_Call();
}

}  // namespace tamblo
