#include "activities/learning/number_fishing.h"

#include "app/navigation.h"
#include "engine/particle_system.h"

namespace tamblo {
namespace {

constexpr int kFishCount = 100;
constexpr int kLastNumberAsked = 50;
constexpr Vec2 kOutsideThePond{300000, 300};
// The fish are at 0 on the pond board, the hook and its line at 1, added after the fish.
constexpr int kAskedFishZ = 1;
constexpr Vec2 kCatsMouth{1040, 540};
constexpr Vec2 kBubbleStreams[] = {{108, 100}, {228, 40}, {568, 100}, {808, 40}, {1030, 40}};

// The nearer to the cat a fish is caught, the shorter its flight.
float flightSeconds(float fingerX, float scaleX) {
    struct Flight {
        float upToX, seconds;
    };
    constexpr Flight kFlights[] = {{284, 1}, {568, 0.725f}, {852, 0.55f}};
    for (const Flight& flight : kFlights) {
        if (fingerX <= flight.upToX * scaleX) return flight.seconds;
    }
    return 0.325f;
}

}  // namespace

void Hungry_Cat::setUp() {
    addBackground("Hungry_Cat_Fish_BG.png");
    for (const Vec2 stream : kBubbleStreams)
        addChild(ParticleSystem::create("Bubble_Fishing.plist"), inWindow(stream), 50);
    addBackButton();
    pondBoard = placeSprite("Alphabet_Chart_BG_6.png", kDesignCentre, 1, 0.91f);
    pondBoard->setOpacity(0);
    addCat();

    // Each number is drawn with its fish, so a fish that swims in front covers both.
    for (int index = 0; index < kFishCount; ++index)
        allFish.push_back(pondBoard->addChild(NumberFish::create(index), kOutsideThePond));
    rod.emplace(*pondBoard, *this);
    releaseFirstFish();
    bringAskedFishToFront();
    askForNumber();
}

void Hungry_Cat::bringAskedFishToFront() {
    // In front of every other fish until it is caught, so that nothing covers the number asked
    // for; the rod, its line and its hook stay in front of it.
    allFish[askedIndex]->setZOrder(kAskedFishZ);
}

void Hungry_Cat::addCat() {
    Sprite* panel = placeSprite("Hungry_Cat_Fish_Text.png", {1036, 540}, 0, 0.9f);
    cat = panel->addSprite("Hungry_Cat_1.png", {143, 141});
    cat->setScale(0.225f);
}

void Hungry_Cat::releaseFirstFish() {
    for (int index = 0; index < NumberFish::kKinds; ++index) allFish[index]->startInPond();
}

void Hungry_Cat::onTouchesBegan(const Touch&) {
    if (isBackButtonTouched()) {
        interruptWith("next.mp3");
        goToHubThenInterstitial();
    } else if (rod->isHookAt(pondBoard->toNodeSpace(touchPoint))) {
        playSound("Rod_Moving.mp3");
    }
}

void Hungry_Cat::onTouchesMoved(const Touch& touch) {
    rod->castTo(pondBoard->toNodeSpace(touch.location));
    const NumberFish& asked = *allFish[askedIndex];
    if (asked.isVisible() && rod->touches(asked)) catchAskedFish(touch.location);
}

void Hungry_Cat::onTouchesEnded(const Touch&) { audio().stopAllEffects(); }

void Hungry_Cat::onBackKey() { goToHubThenInterstitial(); }

void Hungry_Cat::askForNumber() {
    runAction(sequence(delay(0.3f), sound("CatchtheNumber.mp3")));
    runAction(sequence(delay(1), call([this] { sayAskedNumber(); })));
    rod->putAtRest();
}

void Hungry_Cat::sayAskedNumber() {
    const int number = askedIndex + 1;
    if (number > kLastNumberAsked) return SceneManager::OnHungry_Cat();
    playSound(numbered("Number_name_%d.mp3", number));
}

void Hungry_Cat::catchAskedFish(Vec2 finger) {
    // It stays where it was caught, unseen, and so remembers the height for its successor.
    allFish[askedIndex]->stopAllActions();
    allFish[askedIndex]->setVisible(false);
    setTouchEnabled(false);
    rod->hang(askedIndex);

    const float seconds = flightSeconds(finger.x, scaleX);
    flyToCat(finger, seconds);
    cat->stopAllActions();
    cat->runAction(sequence(delay(seconds + 0.3f),
                            animate(numberedRange("Hungry_Cat_%d.png", 1, 19), 0.125f)));
}

void Hungry_Cat::flyToCat(Vec2 from, float seconds) {
    NumberFish* fish = addChild(NumberFish::create(askedIndex), from);
    fish->label().setPosition({105, 70});
    fish->setVisible(false);

    const float tumbling = seconds + 0.5f;
    fish->runAction(sequence(delay(FishingRod::kHangingSeconds),
                             spawn(show(), moveTo(seconds, inWindow(kCatsMouth)),
                                   rotateBy(tumbling, 360), scaleTo(tumbling, 0.2f * scaleMin)),
                             removeSelf(), call([this] { askForNumber(); }),
                             sound("Cat_Eat_Sound.mp3"), call([this] { endCatch(); })));
}

void Hungry_Cat::endCatch() {
    setTouchEnabled(true);
    // The next of the same kind, so the pond always holds one of each.
    const int successor = askedIndex + NumberFish::kKinds;
    if (successor < kFishCount) {
        const auto secondsEachWay = static_cast<float>(chance().rand() % 5 + 7);
        allFish[successor]->swimIn(allFish[askedIndex]->position().y, secondsEachWay);
    }
    ++askedIndex;
    bringAskedFishToFront();
}

}  // namespace tamblo
