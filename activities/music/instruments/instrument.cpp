/*
 * Carries the behaviour that the instruments share. The constructor adds characters and body to
 * the stage, hidden, with each character's endless dance already running but paused. A touch finds
 * ready keys and calls the subclass's strike(), which sets the dance going, and release() pauses
 * it and readies the keys.
 */
#include "activities/music/instruments/instrument.h"

namespace tamblo {
namespace {

constexpr float kFrameSeconds = 0.1f;

// Numbers below ten get a leading zero: 3 ends in "03.png" and 12 in "12.png".
std::string frameOf(const Character& character, int number) {
    return character.frames + numbered(number < 10 ? "0%d.png" : "%d.png", number);
}

// It starts with a movement and ends at rest.
Action danceOf(const Character& character) {
    std::vector<std::string> frames;
    for (int step = 1; step <= character.frameCount; ++step) {
        // With 10 frames the steps give 2, 3, and so on to 10, then 10 % 10 + 1 = 1, the frame at
        // rest.
        frames.push_back(frameOf(character, step % character.frameCount + 1));
    }
    return repeatForever(animate(std::move(frames), kFrameSeconds));
}

Sprite* addHidden(Node& stage, const std::string& picture, Vec2 place, float scale) {
    Sprite* sprite = stage.addSprite(picture, place);
    sprite->setScale(scale);
    sprite->setVisible(false);
    return sprite;
}

}  // namespace

Instrument::Instrument(const InstrumentStage& stage, const Body& look,
                       std::span<const Character> characters)
    : scene(stage.scene) {
    for (const Character& character : characters) {
        Sprite* sprite =
            addHidden(stage.sprite, frameOf(character, 1), character.place, character.scale);
        sprite->runAction(danceOf(character));
        characterSprites.push_back(sprite);
    }
    // The dance waits for the first note.
    pauseCharacters();
    body = addHidden(stage.sprite, look.picture, look.place, look.scale);
}

void Instrument::reveal() {
    for (Sprite* character : characterSprites) character->setVisible(true);
    body->setVisible(true);
}

void Instrument::tap(Vec2 point) {
    for (const int key : keys.under(point)) {
        // Readiness is asked again before each strike, since a strike may change the marks. Where
        // strike() uses markOnlySounded(), two overlapping keys both sound and the later one stays
        // marked.
        if (keys.isReady(key)) strike(key);
    }
}

void Instrument::slide(Vec2 point) {
    if (const std::optional<int> key = keys.firstReadyUnder(point)) strike(*key);
}

// The point is ignored, so a finger lifted anywhere readies every key.
void Instrument::release(Vec2) {
    pauseCharacters();
    keys.makeAllReady();
}

void Instrument::resumeCharacters() {
    for (Sprite* character : characterSprites) character->resumeActions();
}

void Instrument::pauseCharacters() {
    for (Sprite* character : characterSprites) character->pauseActions();
}

void Instrument::burstOnBody(Vec2 point, const std::string& file, float scale, float lifetime) {
    addBurst(*body, point, file, {.z = 0, .scale = scale, .lifetime = lifetime});
}

void Instrument::bend(Sprite& string, const std::string& bent, const std::string& straight,
                      float seconds) {
    string.setPicture(bent);
    // The one-frame animation serves to put the straight picture back after the delay.
    string.runAction(sequence(delay(seconds), animate({straight}, 0.01f)));
}

}  // namespace tamblo
