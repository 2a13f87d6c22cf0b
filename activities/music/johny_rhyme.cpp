/*
 * Puts a cut-out boy, his toy car and a board of words on the holder, then leads the boy through a
 * table of poses. fillHolder builds it all, and addBoy and its helpers keep the sprites that
 * change later in `face`, `lips`, `body` and `hands`. Small motions such as the breath, the shoes
 * and the hands loop by themselves from then on. strikePose picks the hands to show, the body's
 * depth and the lips for one pose, then schedules the next, so it can't run before those fields
 * are filled.
 */
#include "activities/music/johny_rhyme.h"

#include "activities/music/puppet.h"
#include "app/navigation.h"

namespace tamblo {
namespace {

constexpr const char* kWords =
    "Johny Johny Yes Papa \nEating sugar? No, papa \n\n"
    "Telling lies? No, papa \nOpen your mouth,\nAh, ah, ah! \n\n"
    "Johny, Johny Yes, Papa \nEating sugar? No, papa \n\n"
    "Telling lies? No, papa \nOpen your mouth,\nAh, ah, ah!";

// AsBefore leaves the lips doing whatever the pose before had them do.
enum class Mouth { AsBefore, Opens, TalksAgain };

// `bodyZ` is weighed against the lowered hands, which have z 1 under the same parent: at 2 the
// body covers them.
struct Pose {
    float seconds;
    int bodyZ;
    Mouth mouth;
};

// One round lasts 4.5 + 4 + 3.5 + 3.5 = 15.5 s.
constexpr Pose kPoses[] = {
    {4.5f, 2, Mouth::AsBefore},    // hands hidden behind his back
    {4.0f, 1, Mouth::AsBefore},    // both hands up
    {3.5f, 1, Mouth::Opens},       // sugar at his mouth
    {3.5f, 1, Mouth::TalksAgain},  // showing the sugar
};

constexpr const char* kFrame = "johny_poems_dummy_2.png";
constexpr const char* kEyebrow = "johny_poems_boy_left_eyebrow.png";
constexpr const char* kShoe = "johny_poems_boy_left_leg_shoes.png";
constexpr const char* kLowHand = "johny_poems_right_downhannd.png";
constexpr const char* kOpenHand = "johny_poems_right_hand_up.png";
constexpr const char* kSugarHand = "johny_poems_right_hand_on_nmouth.png";

Action talking() {
    return repeatForever(
        animate({"johny_poems_lips_3.png", "johny_poems_lips_2.png", "johny_poems_lips_5.png",
                 "johny_poems_lips_7.png", "johny_poems_lips_6.png"},
                0.3f));
}

// Ends where it began, so it can be looped without a jump.
Action bob(Vec2 rest, Vec2 peak) { return sequence(moveTo(0.5f, peak), moveTo(0.5f, rest)); }

}  // namespace

Joney_Joney::Joney_Joney()
    : RhymeScene({.background = "Joney_bg_main.png",
                  .song = "jonyjony.mp3",
                  .previous = {{45, 50}, SceneManager::OnTwinckle_LittleStar},
                  .next = {{125, 50}, nullptr}}) {}

void Joney_Joney::fillHolder(Node& holder) {
    addCar(holder);
    Sprite* board = holder.addSprite("Joney_Text_bg.png", {910, 271});
    addLyrics(*board, kWords,
              {.fontSize = 32, .color = kWhite, .width = 500, .position = {216, 263}});
    addBoy(holder);
    // Comes last, because it uses the sprites that addBoy stores.
    strikePose(0);
}

void Joney_Joney::addCar(Node& holder) {
    constexpr Vec2 kStart{75, 195};
    // Five seconds each way. The car is turned at both ends, and the last flip restores the
    // mirrored start, ready for the next round.
    const Action trip = sequence(moveTo(5, {745, 255}), flipX(false),
                                 sound("Latest_Voice_Toy_3.mp3"), moveTo(5, kStart), flipX(true));
    // Runs beside the trip as a separate loop. It lasts 6 s against the trip's 10, so the bounces
    // fall at different points of the road and the two line up again every 30 s.
    const Action bounce = sequence(delay(2), scaleTo(1, 1, 0.9f), scaleTo(1, 1), delay(2));
    Sprite* car = addPart(holder, {.picture = "johny_poems_car_toy_animation.png",
                                   .position = kStart,
                                   .loop = trip,
                                   .mirrored = true});
    car->runAction(repeatForever(bounce));
}

void Joney_Joney::addBoy(Node& holder) {
    // Both steps hold the width at 1.15, the scale the boy is built with, so only his height
    // changes. He is anchored at the foot and stretches upwards.
    const Action breath = sequence(scaleTo(1, 1.15f, 1.1f), scaleTo(1, 1.15f), delay(5.5f));
    Sprite* boy = addPart(holder, {.picture = kFrame,
                                   .position = {330, 15},
                                   .anchor = {0.5f, 0},
                                   .loop = breath,
                                   .scale = 1.15f,
                                   .isFrame = true});
    Sprite* lowerHalf = addPart(*boy, {.picture = kFrame, .position = {164, 201}, .isFrame = true});
    addFace(*boy);

    body = addPart(*lowerHalf, {"johny_poems_boy_body_bodypart.png", {164, 202}});
    Sprite* leftFoot = addPart(*lowerHalf, {kShoe, {123, 45}, {1, 0.35f}, swing(1, 7)});
    // The same shoe picture serves both feet; this one is flipped and swings the opposite way.
    Sprite* rightFoot = addPart(*lowerHalf, {kShoe, {206, 45}, {0, 0.35f}, swing(1, -7)});
    rightFoot->setFlippedX(true);
    // Above the body, whose z is at most 2.
    for (Sprite* foot : {leftFoot, rightFoot}) foot->setZOrder(3);
    addHands(*boy, *lowerHalf);
}

void Joney_Joney::addFace(Node& boy) {
    face = addPart(boy, {"johny_poems_boy_body_facepart1.png", {156, 194}, {0.5f, 0}});
    addPart(*face, {"johny_poems_closeeye_boy.png", {92, 10}, kMiddle, blinking(2.5f, 0.5f)});
    lips = addPart(*face, {"johny_poems_lips_2.png", {92, 27}, kMiddle, talking()});
    addParts(*face, {{kEyebrow, {63, 93}}, {kEyebrow, {122, 93}}});
}

// All eight move all the time, whether their pose is showing or not.
void Joney_Joney::addHands(Node& boy, Node& lowerHalf) {
    const PuppetPart lowered[] = {
        {.picture = kLowHand, .position = {171, 211}, .anchor = {0, 1}, .z = 1},
        {.picture = kLowHand, .position = {151, 206}, .anchor = {1, 1}, .z = 1, .mirrored = true},
    };
    const PuppetPart raised[] = {
        {kOpenHand, {71, 135}, {0, 0}, swing(0.85f, 3)},
        {kOpenHand, {228, 132}, {0, 0}, swing(0.85f, 3)},
        {kOpenHand, {72, 135}, {0, 0}, bob({72, 135}, {78, 142})},
        {kSugarHand, {252, 138}, {1, 0}, bob({252, 138}, {249, 142})},
        {kOpenHand, {228, 139}, {0, 0}, swing(2, 5)},
        {kSugarHand, {99, 139}, {1, 0}, swing(2, 5)},
    };
    for (const PuppetPart& hand : lowered) hands.push_back(addPart(lowerHalf, hand));
    for (const PuppetPart& hand : raised) hands.emplace_back(addPart(boy, hand))->setZOrder(2);
}

void Joney_Joney::strikePose(std::size_t pose) {
    const auto [seconds, bodyZ, mouth] = kPoses[pose];
    // Hands 0 and 1 belong to pose 0, and so on: pose 2 shows hands 4 and 5.
    for (std::size_t hand = 0; hand < hands.size(); ++hand)
        hands[hand]->setVisible(hand / 2 == pose);
    body->setZOrder(bodyZ);

    // Every pose starts a new swing, so the old one must end or they would pile up. The rotation
    // is cleared because stopping leaves the face at whatever tilt it had.
    face->stopAllActions();
    face->setRotation(0);
    face->runAction(swinging(2, 5));

    if (mouth == Mouth::Opens) {
        // The talking loop must stop first, or its next frame would replace the open mouth.
        lips->stopAllActions();
        lips->setPicture("johny_poems_lips_4.png");
    } else if (mouth == Mouth::TalksAgain) {
        // Relies on an earlier Opens having stopped the lips; otherwise two talking loops would
        // run at once.
        lips->runAction(talking());
    }
    // After pose 3 comes (3 + 1) % 4 = 0, so the poses go round for as long as the timer runs.
    scheduleOnce("pose", seconds, [this, pose] { strikePose((pose + 1) % std::size(kPoses)); });
}

}  // namespace tamblo
