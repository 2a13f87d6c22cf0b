/*
 * Runs rounds in which two animals are each dragged onto the shadow that matches them. Each Pair
 * carries its own State, which decides what a tap on its animal does: Waiting starts a drag, Held
 * and Joined ignore it, RoundDone plays the voice. A drop either joins the pair or sends the
 * animal home to Waiting, and once both are Joined the round ends and the next button leads back
 * through setUpRound. The sprites are made once in setUp and get new pictures each round.
 */
#include "activities/world_around_me/animal_partners.h"

#include <algorithm>

#include "activities/world_around_me/jungle.h"
#include "app/host_bridge.h"

namespace tamblo {
namespace {

constexpr int kAnimalCount = 17;

// In board units, the upper row first.
constexpr Vec2 kAnimalPlaces[] = {{222, 413}, {222, 173}};
constexpr Vec2 kPartnerPlaces[] = {{722, 413}, {722, 173}};

enum Order { kLevel, kCrossed, kAsBefore, kOrderCount };

constexpr float kOnShowScale = 1.5f;
constexpr float kPulseSeconds = 0.35f;

Action stepForward(float seconds, Vec2 place) {
    return sequence(delay(1), spawn(moveTo(seconds, place), scaleTo(seconds, kOnShowScale)));
}

Action bow() { return pulse(kPulseSeconds, 1.4f, kOnShowScale); }

}  // namespace

void world_around_me_wild_animal::setUp() {
    board = addJungle(*this);
    addBackButton();
    nextButton = placeSprite("Level_Screennext_button.png", {870, 100}, 1000);
    nextButton->setFlippedX(true);
    nextButton->setVisible(false);

    for (std::size_t i = 0; i < pairs.size(); ++i) {
        pairs[i].animal = board->addSprite("wild_1_1.png", kAnimalPlaces[i], 101);
        pairs[i].partner = board->addSprite("wild_1_2.png", kPartnerPlaces[i], 100);
        pairs[i].target = addGrassMarker();
    }
    drag.useMarker(addGrassMarker());
    carryWith(drag);

    setUpRound();
    InterfaceJNI::IntertialCall();
}

Sprite* world_around_me_wild_animal::addGrassMarker() {
    return addMarker(*board, "grass_1.png", 0.2f, 100);
}

void world_around_me_wild_animal::setUpRound() {
    const int order = orders.pickBelow(kOrderCount);
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        Pair& pair = pairs[i];
        // In kAsBefore the partners keep the last round's places, which in the first round are the
        // level ones from setUp. Crossed, pair 0 gets place 1 and pair 1 gets place 0.
        if (order != kAsBefore)
            pair.partner->setPosition(kPartnerPlaces[order == kCrossed ? 1 - i : i]);
        // This has to come after the partner has moved, since a drop is judged against the target
        // and not against the partner.
        pair.target->setPosition(pair.partner->position());
        // The next button comes before the last round's bows are over.
        pair.animal->stopAllActions();
        pair.animal->setPosition(kAnimalPlaces[i]);
        pair.state = State::Waiting;
    }
    drawAnimals();
}

void world_around_me_wild_animal::drawAnimals() {
    for (Pair& pair : pairs) {
        // Picks of 0 to 16 become 1 to 17, the numbers in the file names. Both pictures and later
        // the voice use this one number, so they stay matched.
        pair.number = animals.pickBelow(kAnimalCount) + 1;
        pair.animal->setPicture(numbered("wild_%d_1.png", pair.number));
        pair.partner->setPicture(numbered("wild_%d_2.png", pair.number));
    }
    popIn({pairs[0].animal, pairs[1].animal, pairs[0].partner, pairs[1].partner});
}

void world_around_me_wild_animal::onTap() {
    if (nextButton->isVisible() && isTouched(nextButton)) return startNextRound();
    if (drag.isHolding()) return;
    for (Pair& pair : pairs) {
        if (!isTouched(pair.animal)) continue;
        if (pair.state == State::Waiting) return pickUp(pair);
        if (pair.state == State::RoundDone) return sayName(pair);
    }
}

void world_around_me_wild_animal::pickUp(Pair& pair) {
    // A bare tap places nothing, although the marker could still stand where the last drag ended,
    // on this animal's partner: the drag parks it until the finger moves.
    drag.take(touchFinger, &pair, pair.animal);
    pair.state = State::Held;
    playSound("item_selection.mp3");
}

void world_around_me_wild_animal::onTouchesMoved(const Touch& touch) { drag.follow(touch); }

void world_around_me_wild_animal::onTouchesEnded(const Touch& touch) {
    if (!drag.isHeldBy(touch)) return;
    // Tested while the drag still holds its item, as letGo ends the drag and hands back the pair.
    if (!drag.reaches(*drag.item()->target)) return sendHome();
    Pair* dropped = drag.letGo();
    dropped->animal->setPosition(dropped->target->position());
    dropped->state = State::Joined;
    dropped->partner->setVisible(false);
    finishRoundIfJoined();
    sayPraise();
}

// A touch that the platform gives up is a miss, wherever the animal is.
void world_around_me_wild_animal::onTouchesCancelled(const Touch& touch) {
    if (drag.isHeldBy(touch)) sendHome();
}

void world_around_me_wild_animal::sendHome() { drag.sendHome()->state = State::Waiting; }

void world_around_me_wild_animal::finishRoundIfJoined() {
    const auto isJoined = [](const Pair& pair) { return pair.state == State::Joined; };
    if (!std::ranges::all_of(pairs, isJoined)) return;

    // Touches stay off until the second animal has stepped forward, 1 + 0.6 = 1.6 seconds later.
    setTouchEnabled(false);
    for (Pair& pair : pairs) pair.state = State::RoundDone;
    pairs[0].animal->runAction(stepForward(0.8f, {322, 293}));
    // Runs beside the step, which ends after 1 + 0.8 = 1.8 seconds, so the bows that begin at 2
    // seconds do not compete with it for the scale.
    pairs[0].animal->runAction(sequence(delay(2), repeat(4, bow())));
    pairs[1].animal->runAction(sequence(stepForward(0.6f, {622, 293}), touchOn()));
    nextButton->runAction(
        sequence(delay(4), show(), repeat(12, pulse(kPulseSeconds, 0.9f * scaleMin, scaleMin))));
}

void world_around_me_wild_animal::sayName(const Pair& pair) {
    setTouchEnabled(false);
    // A bow stopped halfway could leave the animal at a scale in between, so it is set back to the
    // one on which the new bow is based.
    pair.animal->stopAllActions();
    pair.animal->setScale(kOnShowScale);
    pair.animal->runAction(sequence(bow(), touchOn()));
    playSound(numbered("Wild_Animal_Sound_B_Shape_%d.mp3", pair.number));
}

void world_around_me_wild_animal::startNextRound() {
    nextButton->stopAllActions();
    nextButton->setScale(scaleMin);
    nextButton->setVisible(false);
    playSound("next.mp3");
    setUpRound();
}

}  // namespace tamblo
