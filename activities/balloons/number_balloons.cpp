#include "activities/balloons/number_balloons.h"

#include <algorithm>

#include "app/navigation.h"

namespace tamblo {
namespace {

constexpr int kBalloonCount = 50;
// In the palette's blue with a white rim, like a sticker, so that the rims of neighbours that touch
// do not join their numbers.
constexpr Color kBlue{61, 134, 232};
constexpr int kRim = 4;
// The popped numbers may reach this far left, in design units, and no further.
constexpr float kFarthestLeft = 20;

// From left to right.
constexpr Vec2 kLandings[] = {{165, 140}, {365, 150}, {565, 140}, {765, 160}, {965, 140}};
// Which landing, counted from 1, each of the five lanes has. Balloon 1 is always in the middle.
constexpr int kLayouts[][5] = {
    {3, 1, 4, 2, 5},
    {3, 4, 1, 5, 2},
    {3, 4, 2, 5, 1},
};

// These balloons make a wider first turn than others with their last digit.
constexpr int kWideTurners[] = {33, 34, 36, 43, 44, 46};
constexpr float kWideTurn = 320;

int colourOf(int number) {
    const int lastDigit = number % 10;
    if (lastDigit == 0) return std::max(1, number / 10 - 1);
    return lastDigit == 1 && number > 10 ? 3 : lastDigit;
}

}  // namespace

void Tapping_Number::setUp() {
    addBackground("BackGround_13.png");
    // It grows to the left, so the newest numbers stay in view.
    poppedNumbers = addChild(Label::create("", {"ArialRoundedMTStd-ExtraBold.otf", 60}, kBlue),
                             inWindow({1000, 450}));
    poppedNumbers->setAnchor({1, 0.5f});
    poppedNumbers->setScale(scaleMin);
    poppedNumbers->setEdge(kWhite, kRim);
    addBackButton();

    std::vector<Slot> lanes;
    for (const int place : kLayouts[takeLayout("position_Number", std::size(kLayouts))]) {
        const Vec2 landing = kLandings[place - 1];
        lanes.push_back({landing.x, landing});
    }
    addBalloons(kBalloonCount, lanes);
}

BalloonGame::Look Tapping_Number::lookOf(int number) const {
    return {colourOf(number), numbered("Number_%d.png", number),
            number <= 10 ? kBalloonScale : 0.56f};
}

float Tapping_Number::waitBeforeDescent(int number) const { return number == 3 ? 0.75f : 0; }

Spin Tapping_Number::spinOf(int number) const {
    Spin spin = usualSpinOf(number);
    if (std::ranges::count(kWideTurners, number) > 0) spin.firstTurn = kWideTurn;
    return spin;
}

void Tapping_Number::showPopped(int number) {
    std::string shown = poppedNumbers->text() + numbered(" %d", number);
    poppedNumbers->setText(shown);
    // The oldest numbers make way whole, rather than being cut off by the edge of the screen. The
    // room is in the row's own units, which grow with the layout.
    const float room = (1000 - kFarthestLeft) * scaleX / scaleMin - kRim;
    for (std::size_t next; poppedNumbers->contentSize().width > room &&
                           (next = shown.find(' ', 1)) != std::string::npos;) {
        shown.erase(0, next);
        poppedNumbers->setText(shown);
    }
    signOf(number).setVisible(false);
}

Action Tapping_Number::sayName(int number) {
    return sequence(delay(0.4f), sound(numbered("Number_name_%d.mp3", number)));
}

void Tapping_Number::afterLastBalloon() {
    celebrateDone(sequence(delay(2), call([this] { startAgain(); })));
}

void Tapping_Number::startAgain() { SceneManager::OnTapping_Number(); }

void Tapping_Number::onBackButton() {
    interruptWith("next.mp3");
    goToHubThenInterstitial();
}

void Tapping_Number::onBackKey() { goToHubAfterInterstitial(); }

}  // namespace tamblo
