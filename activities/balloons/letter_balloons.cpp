/*
 * Supplies the letters' side of the balloon game: setUp picks a layout and hands ten slots to
 * addBalloons, and the base class then calls back for each balloon's look, wait, sound and place
 * in the row of popped letters. Balloon numbers count from 1, so 1 is A and 26 is Z, and they
 * index kLetters after subtracting 1.
 */
#include "activities/balloons/letter_balloons.h"

#include "app/host_bridge.h"
#include "app/navigation.h"

namespace tamblo {
namespace {

struct Letter {
    int colour;
    // Before it comes down. After J it counts from the pop that frees the slot.
    float wait;
};

// The length of this table sets the number of balloons. K, the eleventh, takes over A's slot and
// starts down half a second after A is popped.
constexpr Letter kLetters[] = {
    {1, 0},    {2, 0.5f}, {3, 0.75f}, {4, 0},    {5, 1},  // A to E
    {6, 2},    {7, 0.7f}, {8, 1.6f},  {9, 3.6f}, {1, 5},  // F to J
    {3, 0.5f}, {2, 0.5f}, {3, 0.5f},  {4, 0},    {5, 1},  // K to O
    {6, 2},    {7, 0.7f}, {8, 1.6f},  {9, 3.6f}, {1, 3},  // P to T
    {1, 0},    {2, 0.5f}, {3, 0.5f},  {4, 0},    {5, 1},  // U to Y
    {6, 2},                                               // Z
};

// Which place, counted from 1, each of the ten slots has.
constexpr int kLayouts[][10] = {
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},  // 0
    {5, 4, 3, 2, 1, 10, 9, 8, 7, 6},  // 1
    {1, 6, 2, 7, 3, 8, 4, 9, 5, 10},  // 2
    {10, 1, 9, 2, 8, 3, 7, 4, 6, 5},  // 3
    {1, 2, 7, 8, 3, 4, 9, 10, 5, 6},  // 4
    {10, 9, 8, 7, 6, 5, 4, 3, 2, 1},  // 5
    {6, 7, 8, 9, 10, 1, 2, 3, 4, 5},  // 6
};

constexpr Vec2 kRowCentre{568, 500};
// The full row of 26 spans 25 * 40 = 1000 units, from x = 68 to 1068.
constexpr float kRowSpacing = 40;
constexpr float kRowScale = 0.3f;

}  // namespace

void Tapping_Object::setUp() {
    static constexpr Slot kPlaces[] = {
        {125, {125, 200}}, {275, {275, 250}}, {425, {405, 150}},   {575, {555, 200}},
        {725, {720, 220}}, {875, {875, 150}}, {1025, {1025, 200}}, {175, {175, 390}},
        {375, {425, 320}}, {875, {875, 320}},
    };

    addBackground("BackGround_11.png");
    addBackButton();

    std::vector<Slot> slots;
    for (const int place : kLayouts[takeLayout("position", std::size(kLayouts))])
        slots.push_back(kPlaces[place - 1]);
    // The local vector may go afterwards, as addBalloons keeps only the landings, already
    // converted to window positions.
    addBalloons(std::ssize(kLetters), slots);

    audio().stopMusic();
    InterfaceJNI::BannerHide();
}

BalloonGame::Look Tapping_Object::lookOf(int number) const {
    return {kLetters[number - 1].colour, numbered("Tapping_Object_Letter_%d.png", number)};
}

float Tapping_Object::waitBeforeDescent(int number) const { return kLetters[number - 1].wait; }

void Tapping_Object::showPopped(int number) {
    const float middle = static_cast<float>(number + 1) / 2;
    // Each pop moves the row's middle, so the earlier letters shift too, by half a spacing to the
    // left. Three letters sit at -40, 0 and 40 from the centre, four at -60, -20, 20 and 60.
    for (int letter = 1; letter <= number; ++letter) {
        const Vec2 offset{kRowSpacing * (static_cast<float>(letter) - middle), 0};
        signOf(letter).setPosition(inWindow(kRowCentre + offset));
    }
    // The earlier letters were shrunk at their own pops.
    signOf(number).setScale(kRowScale * scaleMin);
}

Action Tapping_Object::sayName(int number) { return sound(numbered("Alphabet_%d.mp3", number)); }

void Tapping_Object::onBackButton() {
    playSound("next.mp3");
    goToHubAfterInterstitial();
}

void Tapping_Object::onBackKey() {
    goToHubAfterInterstitial();
    playMainMusicIfWanted();
}

}  // namespace tamblo
