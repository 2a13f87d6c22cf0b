#include "activities/learning/parachute_game.h"

#include <algorithm>

#include "app/navigation.h"

namespace tamblo {
namespace {

constexpr int kRounds = 5;
constexpr Vec2 kBigObjectHome{568, 210};
// The round goes on when the parachute in this column arrives, wherever the others are.
constexpr int kPacingColumn = 3;
// For each arrangement, the column of the first slot. The other slots follow it round.
constexpr int kFirstColumns[] = {0, 3, 2, 1};

constexpr const char* kVoices[] = {
    "Wild_Animal_Sound_B_Shape_4.mp3",  "Wild_Animal_Sound_B_Shape_9.mp3",
    "Wild_Animal_Sound_B_Shape_17.mp3", "Wild_Animal_Sound_B_Shape_8.mp3",
    "Wild_Animal_Sound_3.mp3",          "Wild_Animal_Sound_4.mp3",
    "Wild_Animal_Sound_12.mp3",         "Wild_Animal_Sound_10.mp3",
};

// A cloud drifts out to the left from its place, and then crosses from the right again and again.
struct Cloud {
    Vec2 place;
    float firstSeconds, leftEnd, reEntry, laterSeconds;
};
constexpr Cloud kClouds[] = {
    {{852, 615}, 20, -250, 1400, 25},
    {{184, 497}, 4, -130, 1266, 20},
    {{568, 537}, 10, -130, 1266, 20},
    {{852, 401}, 15, -85, 1221, 20},
};
// A tablet has more sky, so its clouds are higher.
constexpr float kCloudShift = 212;

bool isTablet(Size window) {
    return std::ranges::any_of(std::array{768.0f, 1024.0f, 1536.0f, 2048.0f}, [&](float side) {
        return window.width == side || window.height == side;
    });
}

Action nothing() { return delay(0); }

}  // namespace

void Parashoot::setUp() {
    burstStyle = {.z = 500, .scale = scaleMin, .lifetime = 2};
    addBackground("ParashootBg.png");
    addBackButton();
    bigObject = addSprite("Prsht_Big_obj_2.png", inWindowCentred(kBigObjectHome), 10);
    addParachutes();
    for (int cloud = 0; cloud < std::ssize(kClouds); ++cloud) addCloud(cloud);
    addPanels();
    drag.useMarker(addMarker(*this, "Dummy.png", scaleMin, 200));
    carryWith(drag);
    startNextRound();
}

void Parashoot::addParachutes() {
    // The first animal's parachute is in front of the others.
    for (const int slot : {1, 2, 3, 0})
        slots[slot].parachute = addChild(std::make_shared<Parachute>(*this), 1);
}

void Parashoot::addCloud(int index) {
    const Cloud& cloud = kClouds[index];
    const float height = cloud.place.y + (isTablet(winSize) ? kCloudShift : 0);
    const auto at = [&](float x) { return inWindowCentred({x, height}); };
    const auto pass = [&](float seconds) {
        return sequence(moveTo(seconds, at(cloud.leftEnd)), moveTo(0, at(cloud.reEntry)));
    };
    Sprite* sprite = addSprite(numbered("Prsht_cloud_%d.png", index + 1), at(cloud.place.x));
    sprite->setScale(scaleMin);
    sprite->runAction(sequence(pass(cloud.firstSeconds), repeatForever(pass(cloud.laterSeconds))));
}

void Parashoot::addPanels() {
    const auto timeOut = [this] { openPopupNextFrame(ParachutePopup::Ending::TimeOut); };
    clock = addChild(ParachuteClock::create(timeOut), inWindow({1050, 125}));
    clock->setScale(scaleMin);
    scoreLabel = placeSprite("Target.png", {70, 125})
                     ->addChild(Label::create("", {"ARLRDBD_0.TTF", 35}), Vec2{65, 31});
    showScore();
}

void Parashoot::startNextRound() {
    setTouchEnabled(false);
    if (roundsDone == kRounds) {
        clock->stop();
        return openPopupNextFrame(ParachutePopup::Ending::LevelComplete);
    }
    for (int slot = 0; slot < std::ssize(slots); ++slot) drawAnimal(slot);
    offerAnimal(0, nothing());
    dropParachutes();
}

// In the last round the last slot rules out seven animals at most, so every draw ends.
void Parashoot::drawAnimal(int slot) {
    const auto isInEarlierSlot = [&](int object) {
        return std::any_of(slots.begin(), slots.begin() + slot, [object](const Slot& earlier) {
            return earlier.parachute->object() == object;
        });
    };
    int object = chance().fromOneTo(kObjects);
    while (isInEarlierSlot(object) || !slots[slot].history.accept(object))
        object = chance().fromOneTo(kObjects);
    slots[slot].parachute->carryOutlineOf(object);
}

void Parashoot::dropParachutes() {
    const int arrangement = chance().fromOneTo(Parachute::kColumns);
    int column = kFirstColumns[arrangement - 1];
    for (const Slot& slot : slots) {
        slot.parachute->fall(column, column == kPacingColumn ? touchOn() : nothing());
        column = (column + 1) % Parachute::kColumns;
    }
}

void Parashoot::offerAnimal(int slot, const Action& onceSettled) {
    const int object = slots[slot].parachute->object();
    bigObject->setPicture(numbered("Prsht_Big_obj_%d.png", object));
    playSound(kVoices[object - 1]);
    offeredObject = object;
    bigObject->setVisible(true);
    bigObject->setScale(0);
    bigObject->runAction(
        sequence(scaleTo(0.5f, 1.2f * scaleMin), scaleTo(0.2f, scaleMin), onceSettled));
}

void Parashoot::handleTap() {
    // No return: the grab is tested too, and the button stands clear of the picture.
    if (isBackButtonTouched()) {
        interruptWith("next.mp3");
        goToHubAfterInterstitial();
    }
    // The animal in hand is its finger's: another finger takes nothing.
    if (isTouched(bigObject) && bigObject->isVisible() && !drag.isHolding()) {
        interruptWith("PlayButton.mp3");
        bigObject->runAction(pulse(0.1f, 0.95f * scaleMin, scaleMin));
        drag.take(touchFinger, bigObject, inWindowCentred(kBigObjectHome));
    }
}

// A match is made as soon as the picture reaches its parachute, before the finger lifts.
void Parashoot::onTouchesMoved(const Touch& touch) {
    if (!drag.isHeldBy(touch)) return;
    drag.follow(touch);

    // Between two parachutes, the one of the earlier slot decides alone.
    const auto reached = std::ranges::find_if(
        slots, [this](const Slot& slot) { return drag.reaches(*slot.parachute); });
    if (reached != slots.end() && reached->parachute->accepts(offeredObject))
        match(static_cast<int>(reached - slots.begin()));
}

// Lifted or given up by the platform, the animal goes back to its place.
void Parashoot::onTouchesEnded(const Touch& touch) {
    if (drag.isHeldBy(touch)) drag.sendHome();
}

void Parashoot::onBackKey() { goToHubAfterInterstitial(); }

void Parashoot::match(int slot) {
    setTouchEnabled(false);
    slots[slot].parachute->setOccupied(true);
    bigObject->setVisible(false);
    drag.sendHome();
    const auto goOn = [this, next = slot + 1] {
        if (next == std::ssize(slots)) return cheerAndFlyUp();
        offerAnimal(next, touchOn());
    };
    runAction(sequence(delay(1), call(goOn)));
}

void Parashoot::cheerAndFlyUp() {
    playSound(kCheer);
    burstAt(inWindowCentred({568, 620}), kRibbons);
    const Action endOfRound = sequence(call([this] { countRound(); }), touchOn());
    for (const Slot& slot : slots)
        slot.parachute->flyUp(slot.parachute->column() == kPacingColumn ? endOfRound : nothing());
}

void Parashoot::countRound() {
    for (const Slot& slot : slots) slot.parachute->setOccupied(false);
    ++roundsDone;
    showScore();
    runAction(call([this] { startNextRound(); }));
}

void Parashoot::showScore() { scoreLabel->setText(numbered("0%d/05", roundsDone)); }

void Parashoot::openPopupNextFrame(ParachutePopup::Ending ending) {
    scheduleOnce("popup", 0, [this, ending] {
        // The last flight can end behind the time-out popup. That game is won after all.
        if (popup) popup->removeFromParent();
        popup = addChild(std::make_shared<ParachutePopup>(*this, ending), 550);
        pauseListeners();
    });
}

}  // namespace tamblo
