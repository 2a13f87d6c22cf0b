/*
 * Shows a farm of jointed puppets with looped movements while the words of a song change verse by
 * verse. fillHolder puts the lyrics and the puppets into the holder and starts the first wait.
 * From then on awaitNextVerse and showNextVerse take turns through the scheduler until the table
 * ends. The words follow these timers and not the music itself, so the starts in the table have to
 * fit the recording.
 */
#include "activities/music/farm_rhyme.h"

#include "activities/music/puppet.h"
#include "app/navigation.h"

namespace tamblo {
namespace {

struct Verse {
    // Seconds into the song.
    float start;
    const char* words;
};

// The rows have to stay in order of start, since each wait is the difference between two
// neighbours.
constexpr Verse kVerses[] = {
    {0,
     "Old MacDonald had a farm \nE - I - E - I O \n"
     "And on his farm he had some duck \nE - I - E - I O \n\n"
     "With a cluck-cluck here \nAnd a cluck-cluck there \n\n"
     "Here a cluck, there a cluck \nEverywhere a cluck-cluck \n\n"
     "Old MacDonald had a farm \nE - I - E - I O"},
    {20,
     "And on his farm he had some pigs \nE - I - E - I O \n"
     "With an oink-oink here \nAnd an oink-oink there \n"
     "Here an oink, there an oink \nEverywhere an oink-oink \n\n"
     "Old MacDonald had a farm \nE - I - E - I O \n\n"
     "Old MacDonald had a farm \nE - I - E - I O"},
    {45,
     "And on his farm he had some sheep \nE - I - E - I O \n"
     "With an ba ba-ba ba here \nAnd an ba ba-ba ba there \n"
     "Here an ba ba, there an ba ba \nEverywhere an ba ba-ba ba \n\n"
     "Old MacDonald had a farm \nE - I - E - I O"},
    {70,
     "Old MacDonald had a farm \nE - I - E - I O \n"
     "And on his farm he had some chicks \nE - I - E - I O \n"
     "With a cluck-cluck here \nAnd a cluck-cluck there \n"
     "Here a cluck, there a cluck \nEverywhere a cluck-cluck \n\n"
     "Old MacDonald had a farm \nE - I - E - I O"},
};

Action swingAndRest(float secondsEachWay, float degrees, float rest) {
    return sequence(swing(secondsEachWay, degrees), delay(rest));
}

// The ear narrows to 85 percent of its width and widens again, while its height stays. It shrinks
// towards its anchor, so the anchor belongs where the ear meets the head. A rest of 3.4 makes a
// round of 0.35 + 0.35 + 3.4 = 4.1 seconds.
Action earFlap(float rest) {
    return sequence(scaleTo(0.35f, 0.85f, 1), scaleTo(0.35f, 1), delay(rest));
}

// One round is a slow wag, a rest, a wag three times as fast, and a slightly longer rest.
Action tailWag() { return sequence(swingAndRest(1.5f, 10, 3), swingAndRest(0.5f, 10, 3.5f)); }

}  // namespace

OldmacDonal::OldmacDonal()
    : RhymeScene({.background = "Rymes_2_screen_area.png",
                  .song = "Old MacDonald had a farm E I E I O.mp3",
                  .previous = {{995, 50}, nullptr},
                  .next = {{1075, 50}, SceneManager::OnTwinckle_LittleStar},
                  .homeClick = HomeClick::BeforeMusic}) {}

void OldmacDonal::fillHolder(Node& holder) {
    addPart(holder, {"Rymes_2_house_fan_animation.png", {262, 452}, kMiddle, rotateBy(6, 360)});
    // Later verses replace the text of this same label, so it has to exist before awaitNextVerse
    // starts the timer.
    lyrics = addLyrics(holder, kVerses[verse].words,
                       {.fontSize = 30, .color = kBlack, .width = 520, .position = {855, 330}});
    addSheep(holder);
    addCow(holder);
    addFarmer(holder);
    addPig(holder);
    awaitNextVerse();
}

// The parts are placed within the frame picture and not in the holder, so they go along when the
// frame swings. The frame's anchor lies towards its right end, where the tail is, so the head at
// the left moves further.
void OldmacDonal::addSheep(Node& holder) {
    constexpr Vec2 kHip{0.5f, 1};
    Sprite* sheep = addPart(holder, {.picture = "Rymes_2_animal_2_dummy.png",
                                     .position = {585, 265},
                                     .anchor = {0.8f, 0.5f},
                                     .loop = swingAndRest(0.65f, 20, 5.5f),
                                     .scale = 1.15f,
                                     .z = 2,
                                     .isFrame = true});
    // Legs 1 and 2 swing by 30 and -30 degrees, against each other, while legs 3 and 4 move only
    // with the frame. The order of the list matters: the body comes after the legs and is drawn
    // over them.
    addParts(*sheep,
             {
                 {"Rymes_2_animal_2_leg_1.png", {62, 54}, kHip, swingAndRest(0.65f, 30, 5.45f)},
                 {"Rymes_2_animal_2_leg_2.png", {96, 47}, kHip, swingAndRest(0.65f, -30, 5.45f)},
                 {"Rymes_2_animal_2_leg_3.png", {127, 52}, kHip},
                 {"Rymes_2_animal_2_leg_4.png", {155, 47}, kHip},
                 {"Rymes_2_animal_2_tail.png", {184, 102}},
                 {"Rymes_2_animal_2_body.png", {98, 70}},
                 {"Rymes_2_animal_2_face.png", {99, 70}},
                 {"Rymes_2_animal_2_left_ear.png", {41, 105}, {1, 0.5f}, earFlap(3.4f)},
                 {"Rymes_2_animal_2_right_ear.png", {71, 115}, {0, 0.5f}, earFlap(3.4f)},
                 {"Rymes_2_animal_2_hair_up.png", {51, 125}},
             });
}

// This frame has no loop, unlike those of the sheep and the pig, so the cow stands still and only
// its parts move. The nod turns the face alone; the ears and the closed eyes are parts of the
// frame and do not follow it.
void OldmacDonal::addCow(Node& holder) {
    const Action nod = swingAndRest(1.5f, 3, 3.35f);
    Sprite* cow = addPart(holder, {.picture = "Rymes_2_animal_dummy_1.png",
                                   .position = {300, 210},
                                   .scale = 1.15f,
                                   .z = 1,
                                   .isFrame = true});
    addParts(*cow,
             {
                 {"Rymes_2_animal_1_body_tail.png", {45, 127}, {1, 1}, tailWag()},
                 {"Rymes_2_animal_1_body.png", {102, 89}},
                 {"Rymes_2_animal_1_face.png", {130, 156}, {0.15f, 0.75f}, nod},
                 {"Rymes_2_animal_1_left_ear.png", {126, 144}, {1, 0.5f}, earFlap(3)},
                 {"Rymes_2_animal_1_right_ear.png", {156, 159}, {0.25f, 0.25f}, earFlap(3)},
                 {"Rymes_2_animal_dummy_closeeye.png", {102, 89}, kMiddle, blinking(2.5f, 0.65f)},
             });
}

void OldmacDonal::addFarmer(Node& holder) {
    constexpr Vec2 kFork{118, 145};
    // The moves go to fixed points within the man's picture, 9 to the right and 21 down, then back
    // to kFork. A new position for the fork needs a new far point too.
    const Action hop = sequence(delay(3), moveTo(0.5f, {127, 124}), moveTo(0.5f, kFork));
    // The hands first wait as long as the fork does, so the first wave and the first hop begin
    // together.
    const auto wave = [](float degrees) { return sequence(delay(3), swing(0.5f, degrees)); };
    Sprite* man = addPart(holder, {.picture = "Rymes_2_Man.png", .position = {130, 240}, .z = 3});
    addParts(*man, {
                       {"Rymes_2_Vector Smart Object1.png", kFork, kMiddle, hop},
                       {"Rymes_2_left_hand.png", {0, 256}, {0, 0.5f}, wave(8)},
                       {"Rymes_2_right_hand.png", {109, 259}, {0.8f, 1}, wave(-8)},
                       {"Rymes_2_closeeye_man.png", {90, 198}, kMiddle, blinking(2.3f, 0.65f)},
                   });
}

void OldmacDonal::addPig(Node& holder) {
    // These ears lose height and not width, and a round lasts 0.65 + 0.65 + 3.7 = 5 seconds.
    const Action earDroop = sequence(scaleTo(0.65f, 1, 0.9f), scaleTo(0.65f, 1), delay(3.7f));
    Sprite* pig = addPart(holder, {.picture = "Rymes_2_animal_3_dummy.png",
                                   .position = {350, 95},
                                   .anchor = {0.15f, 0.5f},
                                   .loop = swingAndRest(0.5f, -20, 5),
                                   .z = 4,
                                   .isFrame = true});
    addParts(*pig, {
                       {"Rymes_2_animal_3_tail.png", {19, 90}, {1, 0}, tailWag()},
                       {"Rymes_2_animal_3_body.png", {96, 87}},
                       {"Rymes_2_animal_3_face.png", {101, 114}, {0.5f, 0.65f}},
                       {"Rymes_2_animal_3_closeeye.png", {100, 88}, kMiddle, blinking(2.35f, 0.5f)},
                       {"Rymes_2_animal_3_left_ear.png", {117, 134}, {0.5f, 0.15f}, earDroop},
                       {"Rymes_2_animal_3_right_ear.png", {162, 123}, {0, 0}, earDroop},
                   });
}

// The last verse stays up, also once the song is over.
void OldmacDonal::awaitNextVerse() {
    if (verse + 1 == std::size(kVerses)) return;
    // Starts count from the beginning of the song, but the timer counts from now: the verse with
    // index 1 stays for 45 - 20 = 25 seconds. A timer that fires late delays the verses after it
    // as well.
    const float length = kVerses[verse + 1].start - kVerses[verse].start;
    scheduleOnce("verse", length, [this] { showNextVerse(); });
}

void OldmacDonal::showNextVerse() {
    // The index has to move on before awaitNextVerse runs, which measures from the verse now on
    // show.
    lyrics->setText(kVerses[++verse].words);
    awaitNextVerse();
}

}  // namespace tamblo
