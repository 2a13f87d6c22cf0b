/*
 * Builds a night sky and four stars on the holder and keeps them moving with looping actions.
 * addStar assembles a star from a root sprite with lights, limbs and a face under it, and its
 * index is the same in `stars` and kDancers. startDancing animates those parts, while moveStars
 * slides the roots, so a star dances and travels at once. moveStars calls itself again through an
 * action on the first star, and `stride`, kept between calls, decides who goes where. Both need
 * the array filled first.
 */
#include "activities/music/star_rhyme.h"

#include <algorithm>

#include "activities/music/puppet.h"
#include "app/navigation.h"
#include "engine/particle_system.h"

namespace tamblo {
namespace {

constexpr const char* kWords =
    "Twinkle, twinkle, little star, \nHow I wonder what you are! \n"
    "Up above the world so high, \nLike a diamond in the sky. \n"
    "Twinkle, twinkle, little star, \nHow I wonder what you are! \n\n"
    "When a sun blazing is gone, \nWhen he nothing shines upon, \n"
    "Then you show your little light, \nTwinkle, twinkle, all the night. \n"
    "Twinkle, twinkle, little star, \nHow I wonder what you are!";

struct Dancer {
    Vec2 start;
    float scale;
    int firstLips;
    // A singer moves its lips, and its body pulses.
    bool sings;
};

constexpr Dancer kDancers[] = {
    {{125, 345}, 1.15f, 1, true},
    {{415, 425}, 1.125f, 2, true},
    {{535, 145}, 1, 3, true},
    {{250, 130}, 1, 3, false},
};

// A light's picture shines up and to the left, and is mirrored about its corner for the others.
struct Light {
    // Where the picture's lower right corner sits on the star. A mirror of -1 flips the picture
    // about that point, across or down.
    Vec2 corner;
    Vec2 mirror;
};

constexpr Light kLights[] = {
    {{36, 69}, {1, 1}},
    {{69, 69}, {-1, 1}},
    {{24, 8}, {1, -1}},
    {{81, 7}, {-1, -1}},
};

constexpr const char* kStarPicture = "Twinkle_star-face.png";
constexpr const char* kLightPictures = "Twinkle_decoration_light_%d.png";
constexpr const char* kLipPictures = "Twinkle_lip_%d.png";
constexpr const char* kHandsUp = "Twinkle_hand_animation_up.png";

// The pictures 1 to `count`, beginning with `first` and wrapping round, for ever.
Action cycling(const char* pattern, int count, int first, float secondsPerFrame) {
    std::vector<std::string> pictures = numberedRange(pattern, 1, count);
    // `first` counts from 1 and may run past the end: with 3 pictures, 2 gives the order 2, 3, 1,
    // and 4 wraps round to 1, 2, 3.
    std::ranges::rotate(pictures, pictures.begin() + (first - 1) % count);
    return repeatForever(animate(std::move(pictures), secondsPerFrame));
}

// Takes 6 s and ends at scale 1. The scales are absolute, not multiples of the sprite's own.
Action squashes(Vec2 first, Vec2 second) {
    return sequence(scaleTo(2, first.x, first.y), scaleTo(2, second.x, second.y), scaleTo(2, 1));
}

void addNightSky(Node& holder) {
    const Action sleep = cycling("Twinkle_slipping_%d.png", 4, 1, 0.45f);
    const Action dim = fadeTo(2, 50);
    const Action shine = fadeTo(2, 255);
    // The last two entries lie at the same place and fade in opposite order, so one dims while the
    // other brightens.
    addParts(holder,
             {
                 {"Twinkle_moon.png", {190, 470}, kMiddle, squashes({0.9f, 1}, {1, 0.9f})},
                 {"Twinkle_slipping_1.png", {225, 485}, kMiddle, sleep},
                 {"Twinkle_bg_animation_pattern.png", {280, 245}, kMiddle, sequence(dim, shine)},
                 {"Twinkle_yellow_dot.png", {280, 245}, kMiddle, sequence(shine, dim)},
             });
}

}  // namespace

Twinckle_LittleStar::Twinckle_LittleStar()
    : RhymeScene({.background = "Twinkle_bg.png",
                  .song = "Twinkle Twinkle Full Mix w cheer.mp3",
                  .previous = {{995, 50}, SceneManager::OnOldmacDonal},
                  .next = {{1075, 50}, SceneManager::OnJoney_Joney},
                  .holderZ = 1}) {}

void Twinckle_LittleStar::fillHolder(Node& holder) {
    addNightSky(holder);
    for (std::size_t index = 0; index < stars.size(); ++index)
        stars[index] = addStar(holder, index);
    addLyrics(holder, kWords,
              {.fontSize = 30, .color = kYellow, .width = 520, .position = {880, 315}});
    startDancing();
    moveStars();

    const Action sparkle = call([this] { addSparkles(inWindow(kDesignCentre), "BG_Star.plist"); });
    // The loop below waits before it sparkles, so the first burst needs an action of its own.
    // Bursts come at 0.5 s, then at 10.5 s, 21 s and so on.
    runAction(sequence(delay(0.5f), sparkle));
    runAction(repeatForever(sequence(delay(10.5f), sparkle)));
}

Twinckle_LittleStar::Star Twinckle_LittleStar::addStar(Node& holder, std::size_t index) {
    const Dancer& dancer = kDancers[index];
    Star star{};
    star.root =
        addPart(holder, {.picture = kStarPicture, .position = dancer.start, .scale = dancer.scale});
    std::ranges::transform(kLights, star.lights.begin(), [&](const Light& light) {
        Sprite* sprite = addPart(*star.root, {numbered(kLightPictures, 1), light.corner, {1, 0}});
        // Set here because a PuppetPart has one scale for both directions and can't flip a picture
        // upside down.
        sprite->setScale(light.mirror.x, light.mirror.y);
        return sprite;
    });

    // The layers share one place and z, so the order of these calls is the order of drawing, from
    // back to front.
    const auto addLayer = [&](const std::string& picture) {
        return addPart(*star.root, {picture, {53, 49}});
    };
    star.hands = addLayer(kHandsUp);
    star.legs = addLayer("Twinkle_leg_animation_1.png");
    addLayer(kStarPicture);  // once more, to cover the ends of the limbs
    star.eyes = addLayer("Twinkle_eye_1.png");
    Sprite* lips = addLayer(numbered(kLipPictures, dancer.firstLips));
    // The sprite already shows `firstLips`, so the cycle begins with the next picture. For the
    // third dancer that is 3 + 1 = 4, which wraps to 1.
    if (dancer.sings) lips->runAction(cycling(kLipPictures, 3, dancer.firstLips + 1, 0.35f));
    return star;
}

void Twinckle_LittleStar::startDancing() {
    const Action bodyPulse = repeatForever(squashes({1, 0.85f}, {0.85f, 1}));
    const Action wave = repeatForever(animate({"Twinkle_hand_animation_down.png", kHandsUp}, 0.3f));
    for (std::size_t index = 0; index < stars.size(); ++index) {
        const Star& star = stars[index];
        if (kDancers[index].sings) star.root->runAction(bodyPulse);
        star.eyes->runAction(cycling("Twinkle_eye_%d.png", 5, 1, 0.35f));
        star.hands->runAction(wave);
        star.legs->runAction(cycling("Twinkle_leg_animation_%d.png", 4, 2, 0.355f));
        // Each light starts one picture later than the one before, so the four show different
        // pictures at the same time.
        for (int light = 0; light < std::ssize(star.lights); ++light)
            star.lights[light]->runAction(cycling(kLightPictures, 4, light + 1, 0.4f));
    }
}

// Every fourth stride is 0, so then the stars rest where they are.
void Twinckle_LittleStar::moveStars() {
    // Only the first star carries this, so one call follows each move, 5 + 2 = 7 s after the last.
    // By then all the stars have arrived, and their positions can be read as places again.
    const Action moveAgain = sequence(delay(2), call([this] { moveStars(); }));
    for (std::size_t index = 0; index < stars.size(); ++index) {
        // With stride 1, star 0 heads for star 1's place and star 3 for star 0's. No two share a
        // target, since all add the same stride.
        const Action move = moveTo(5, stars[(index + stride) % stars.size()].root->position());
        stars[index].root->runAction(index == 0 ? sequence(move, moveAgain) : move);
    }
    // Runs through 1, 2, 3, 0. A full round shifts the stars by 6 places, which is 2 among four,
    // so they are back at their starts after two rounds.
    stride = (stride + 1) % stars.size();
}

// Unlike other bursts, these lie behind the characters, and their emitters end by themselves.
void Twinckle_LittleStar::addSparkles(Vec2 point, const std::string& file) {
    // Added to the scene and not to the holder, so it takes a window point and has to be scaled by
    // itself.
    addChild(ParticleSystem::create(file), point)->setScale(scaleMin);
}

}  // namespace tamblo
