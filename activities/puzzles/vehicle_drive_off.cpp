/*
 * Plays a finished vehicle's exit from a plan that its number picks. driveOff sinks the silhouette
 * with the lift, then lets either the silhouette itself or a jointed copy drive away to the right.
 * A plan is data: the functions that build one start nothing, and addFitting and bouncing turn it
 * into sprites and running actions. Bounce, engine sounds and turning wheels run beside the main
 * movement as actions of their own, started at the call, so the waits in a plan have to allow for
 * kSinkSeconds.
 */
#include "activities/puzzles/vehicle_drive_off.h"

#include <optional>

namespace tamblo {
namespace {

constexpr float kDriveSeconds = 5;
// The drive takes kDriveSeconds from wherever the vehicle stands, so the start sets the speed:
// from x 563 it covers 1200 units at 240 a second.
constexpr float kOutOfSightX = 1763;
constexpr const char* kEngineVoice = "Vehicle_Screen_road_vehicle_Voice_4.mp3";
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kFoot{0.5f, 0};
constexpr Vec2 kTop{0.5f, 1};

// A sprite that exists only for the drive-off, placed in its parent's coordinates.
struct Fitting {
    // The plans below fill these fields by position or by name in this order, so moving a field
    // changes what their braces mean.
    const char* picture;
    Vec2 position;
    Vec2 anchor = kCentre;
    std::optional<Action> motion = {};
    // Placed in this sprite's coordinates and carried along by its motion.
    std::vector<Fitting> children = {};
    int z = 0;
    float scale = 1;
    int opacity = 255;
    bool visible = true;
};

// A vehicle whose arms move is swapped, once it is down, for a jointed copy on an unseen body.
struct VehicleBody {
    const char* picture;
    Vec2 start;
    int z;
    std::vector<Fitting> fittings;
};

// The height shrinks to the share `squash` and comes back, over and over. The width stays as it
// is.
struct Bounce {
    float secondsEachWay;
    float squash;
};

struct PartMotion {
    // Numbers from 1, as in the puzzle.
    std::vector<int> parts;
    Action motion;
};

struct PartFitting {
    int part;
    Fitting fitting;
};

// The optional members add to the plain sink and drive. `wheels` and `onPart` act on the placed
// parts, which hang on the silhouette, so in a plan with a `body` they would vanish with it at the
// swap.
struct DriveOff {
    Vec2 lowered;
    // In seconds from the moment the lift starts down.
    std::vector<float> voiceTimes;
    std::optional<Bounce> bounce = {};
    std::optional<PartMotion> wheels = {};
    std::optional<Fitting> onSilhouette = {};
    std::optional<PartFitting> onPart = {};
    std::optional<VehicleBody> body = {};
};

constexpr Bounce kBounce{0.15f, 0.985f};
const std::vector<float> kOnce{0.6f};
// The first sound falls at the end of the sink, the second 1.9 seconds into the drive.
const std::vector<float> kTwice{0.6f, 2.5f};

// By default the turning waits until the lift is down. The vehicle is gone 5.6 seconds after the
// start, so the turns should last that long: spin(2) ends at 0.6 + 3 * 2 = 6.6 seconds, and
// spin(1.5f, 4) at the same moment.
Action spin(float secondsPerTurn, int turns = 3, float wait = kSinkSeconds) {
    return sequence(delay(wait), repeat(turns, rotateBy(secondsPerTurn, 360)));
}

// Swaps two pictures for as long as the sprite lives, so unlike spin it needs no number of turns.
Action rollingTrack(float secondsPerFrame) {
    return repeatForever(
        animate(numberedRange("Vehicle_Puzzle_crane_1_%d.png", 1, 2), secondsPerFrame));
}

// clang-format off
DriveOff loader() {
    // The fitting with opacity 0 is a joint that isn't seen: it gives the three swinging pieces of
    // the arm a common place to hang from.
    return {.lowered = {563, 320}, .voiceTimes = kOnce, .bounce = kBounce,
            .body = VehicleBody{"Vehicle_Puzzle_vehicle_2_img.png", {563, 320}, 25, {
        {"Vehicle_Puzzle_vehicle_2_1.png", {214, 228}},
        {"Vehicle_Puzzle_vehicle_2_3.png", {191, 377}},
        {"Vehicle_Puzzle_vehicle_2_9.png", {76, 240}, kFoot},
        {"Vehicle_Puzzle_vehicle_2_2.png", {159, 136}},
        {"Vehicle_Puzzle_vehicle_2_8.png", {91, 90}, kCentre, spin(2)},
        {"Vehicle_Puzzle_vehicle_2_8.png", {360, 86}, kCentre, spin(2)},
        {"Vehicle_Puzzle_vehicle_2_4.png", {230, 91}},
        {.picture = "Vehicle_Puzzle_vehicle_2_6.png", .position = {375, 215},
         .anchor = {0.1f, 0.9f}, .children = {
            {"Vehicle_Puzzle_vehicle_2_5.png", {23, 100}, {0.1f, 0.5f}, swinging(0.55f, 5)},
            {"Vehicle_Puzzle_vehicle_2_6.png", {-16, 125}, {0.1f, 0.9f}, swinging(0.55f, 5)},
            {"Vehicle_Puzzle_vehicle_2_7.png", {102, 55}, {0.1f, 0.5f}, swinging(0.55f, 20)},
         }, .opacity = 0},
    }}};
}

DriveOff cementMixer() {
    return {{493, 320}, kOnce, kBounce, PartMotion{{7, 8, 9}, spin(1.5f, 3, 0.61f)}};
}

DriveOff crane() {
    // The track is there twice. The one on the silhouette rolls during the sink and is hidden with
    // it, and the one on the body takes over for the drive.
    return {.lowered = {563, 360}, .voiceTimes = kTwice,
            .onSilhouette = Fitting{.picture = "Vehicle_Puzzle_crane_1_1.png",
                                    .position = {172, 58}, .motion = rollingTrack(0.15f), .z = 10},
            .body = VehicleBody{"Vehicle_Puzzle_crane_img.png", {563, 360}, 26, {
        {"Vehicle_Puzzle_crane_2.png", {170, 101}},
        {"Vehicle_Puzzle_crane_backpart.png", {306, 277}, {0.1f, 0.1f}, swinging(0.35f, -5), {
            {"Vehicle_Puzzle_crane_hook_toppart.png", {260, 188}},
            {"Vehicle_Puzzle_pipe_fiting_crane_line_1.png", {262, 187}, kTop},
            {"Vehicle_Puzzle_pipe_fiting_crane_tool.png", {260, 105}, kTop, swinging(0.35f, -3)},
        }},
        {"Vehicle_Puzzle_crane_1.png", {172, 57}},
        {"Vehicle_Puzzle_crane_1_2.png", {172, 57}, kCentre, rollingTrack(0.2f)},
        {"Vehicle_Puzzle_crane_4.png", {95, 206}, kFoot},
        {"Vehicle_Puzzle_crane_3.png", {52, 206}, kFoot},
        {"Vehicle_Puzzle_crane_6.png", {179, 160}},
        {"Vehicle_Puzzle_crane_8.png", {218, 206}, kFoot},
        {"Vehicle_Puzzle_crane_frontpart.png", {324, 139}, {0.12f, 0}, swinging(0.35f, -5)},
    }}};
}

DriveOff digger() {
    // The arm is a chain of three swinging sprites, each a child of the one before, so a swing at
    // the shoulder carries the rest and the swings add up towards the tip.
    return {.lowered = {563, 350}, .voiceTimes = kTwice, .bounce = Bounce{0.1f, 0.995f},
            .onSilhouette = Fitting{.picture = "Vehicle_Puzzle_crane_1_1.png",
                                    .position = {192, 59}, .motion = rollingTrack(0.15f), .z = 10,
                                    .scale = 1.096f},
            .body = VehicleBody{"Vehicle_Puzzle_jcb_demoimg.png", {563, 370}, 25, {
        {"Vehicle_Puzzle_jcb_5.png", {197, 172}, kCentre, {}, {
            {"Vehicle_Puzzle_jcb_7.png", {170, -10}},
        }},
        {"Vehicle_Puzzle_jcb_4.png", {212, 223}, kFoot},
        {"Vehicle_Puzzle_jcb_6.png", {48, 221}, kFoot},
        {"Vehicle_Puzzle_jcb_8.png", {190, 61}},
        {"Vehicle_Puzzle_jcb_3_2.png", {331, 268}, {0.45f, 0.15f}, swinging(0.5f, 30), {
            {"Vehicle_Puzzle_jcb_2.png", {127, 187}, {0.2f, 0.9f}, swinging(0.5f, -40), {
                {.picture = "Vehicle_Puzzle_jcb_2.png", .position = {81, 126}, .z = 11},
                {"Vehicle_Puzzle_jcb_1.png", {146, 10}, {0.75f, 0.9f}, swinging(0.5f, -90)},
            }},
        }},
        {"Vehicle_Puzzle_jcb_3_1.png", {312, 258}},
    }}};
}

DriveOff pipeTruck() { return {{490, 310}, kTwice, kBounce, PartMotion{{4, 5, 6}, spin(2)}}; }

DriveOff roadRoller() { return {{490, 330}, kOnce, kBounce, PartMotion{{3, 8}, spin(2)}}; }

DriveOff dumpTruck() {
    return {{520, 285}, {0.6f, 0.6f, 2.5f}, kBounce, PartMotion{{4, 5, 6}, spin(2)}};
}

DriveOff logLoader() {
    // Two fittings run these in opposite order, so one goes down while the other comes up, in a
    // cycle of 0.33 seconds. They stand in for a bounce of the whole vehicle, and scale 1 is right
    // here because the fittings are children of the body.
    const Action squash = scaleTo(0.15f, 1, 0.985f);
    const Action stretch = scaleTo(0.18f, 1);
    return {.lowered = {563, 345}, .voiceTimes = kTwice,
            .body = VehicleBody{"Vehicle_Puzzle_vehicle_demo.png", {563, 345}, 0, {
        {"Vehicle_Puzzle_vehicle_5.png", {96, 272}, kFoot,
         repeatForever(sequence(squash, stretch))},
        {"Vehicle_Puzzle_vehicle_3.png", {339, 238}, {0.1f, 0.1f}, {}, {
            {"Vehicle_Puzzle_vehicle_6.png", {180, 160}, {0.1f, 0.9f}, swinging(0.35f, -15), {
                {"Vehicle_Puzzle_tree_hook_1.png", {80, -5}, kCentre, {}, {
                    {"Vehicle_Puzzle_tree_hook_2.png", {20, 15}, {0.5f, 0.85f},
                     swinging(0.35f, 15)},
                    {"Vehicle_Puzzle_tree_hook_3.png", {75, 17}, {0.65f, 0.85f},
                     swinging(0.35f, -15)},
                    {"Vehicle_Puzzle_tree_hook_1.png", {43, 22}},
                }},
            }},
        }},
        {"Vehicle_Puzzle_vehicle_4.png", {231, 200}, kFoot,
         repeatForever(sequence(stretch, squash))},
        {"Vehicle_Puzzle_vehicle_1.png", {235, 71}, kFoot},
        {"Vehicle_Puzzle_vehicle_8.png", {143, 102}, kCentre, spin(1.5f, 4)},
        {"Vehicle_Puzzle_vehicle_7.png", {405, 78}, kCentre, spin(1.5f, 4)},
    }}};
}

DriveOff drillingTruck() {
    // Mirroring one picture every quarter of a second makes it do for two frames.
    const Action flipping =
        repeatForever(sequence(flipX(false), delay(0.25f), flipX(true), delay(0.25f)));
    return {.lowered = {563, 345}, .voiceTimes = kTwice, .bounce = kBounce,
            .onSilhouette = Fitting{.picture = "puzzle_drilling_truck_1_1.png",
                                    .position = {184, 59}, .motion = flipping, .z = 30},
            .onPart = PartFitting{5, {.picture = "drilling_truck_4_2.png", .position = {47, 139},
                                      .motion = blinking(0.2f, 0.2f), .visible = false}}};
}

DriveOff fireEngine() { return {{515, 295}, kTwice, kBounce, PartMotion{{7, 8, 9}, spin(2)}}; }
// clang-format on

// By the vehicle's number, from 1.
constexpr DriveOff (*kDriveOffs[])() = {loader,        cementMixer, crane,     digger,
                                        pipeTruck,     roadRoller,  dumpTruck, logLoader,
                                        drillingTruck, fireEngine};

// Goes down the tree: the sprite is set up first, then its children are added to it, so their
// places and motions are relative to it.
void addFitting(Node& parent, const Fitting& fitting) {
    Sprite* sprite = parent.addSprite(fitting.picture, fitting.position, fitting.z);
    sprite->setAnchor(fitting.anchor);
    sprite->setScale(fitting.scale);
    sprite->setOpacity(fitting.opacity);
    sprite->setVisible(fitting.visible);
    if (fitting.motion) sprite->runAction(*fitting.motion);
    for (const Fitting& child : fitting.children) addFitting(*sprite, child);
}

Sprite* addBody(ActivityScene& scene, const VehicleBody& body) {
    Sprite* sprite = scene.placeSprite(body.picture, body.start, body.z);
    // Opacity 0 keeps the body's own picture out of sight for good, while its fittings have
    // opacities of their own. Being invisible holds back the whole copy until driveOff shows it.
    sprite->setOpacity(0);
    sprite->setVisible(false);
    for (const Fitting& fitting : body.fittings) addFitting(*sprite, fitting);
    return sprite;
}

// scaleTo sets a scale outright, so the sprite's normal scale has to be passed in. At scale 2,
// kBounce takes the height from 2 to 1.97 and back in 0.3 seconds.
Action bouncing(Bounce bounce, float scale) {
    return repeatForever(sequence(scaleTo(bounce.secondsEachWay, scale, bounce.squash * scale),
                                  scaleTo(bounce.secondsEachWay, scale)));
}

}  // namespace

void driveOff(ActivityScene& scene, int vehicleNumber, Sprite& silhouette,
              std::span<Sprite* const> parts, const Action& whenGone) {
    // The number must be from 1 to 10. The plan is built here, with fresh actions, for this one
    // exit.
    const DriveOff plan = kDriveOffs[vehicleNumber - 1]();
    const Action sink = moveTo(kSinkSeconds, scene.inWindow(plan.lowered));
    // Keeps the height of the lowered lift. One sprite runs this in either branch below, so
    // `whenGone` is called once.
    const Action leave = sequence(
        moveTo(kDriveSeconds, scene.inWindow({kOutOfSightX, plan.lowered.y})), hide(), whenGone);

    // The sprite that drives away, and so the one that bounces.
    Sprite* moving = &silhouette;
    if (plan.body) {
        // Both sprites count the same 0.6 seconds, so the copy appears as the silhouette goes. The
        // silhouette is hidden, not removed, because the engine sounds still to come run on it.
        silhouette.runAction(sequence(sink, hide()));
        moving = addBody(scene, *plan.body);
        moving->runAction(sequence(delay(kSinkSeconds), show(), leave));
    } else {
        silhouette.runAction(sequence(sink, leave));
    }
    // Starts together with the sink and runs beside the movement, as one changes the scale and the
    // other the position.
    if (plan.bounce) moving->runAction(bouncing(*plan.bounce, scene.scaleMin));
    for (float time : plan.voiceTimes) {
        silhouette.runAction(sequence(delay(time), scene.sound(kEngineVoice)));
    }

    if (plan.wheels) {
        // Part 7 is parts[6].
        for (int part : plan.wheels->parts) parts[part - 1]->runAction(plan.wheels->motion);
    }
    if (plan.onSilhouette) addFitting(silhouette, *plan.onSilhouette);
    if (plan.onPart) addFitting(*parts[plan.onPart->part - 1], plan.onPart->fitting);
}

}  // namespace tamblo
