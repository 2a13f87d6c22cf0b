// What the seven instruments have in common: a body that carries the keys, characters who play
// along for as long as the child does, and the usual rules for a tap, a slide and a release.
#pragma once

#include <span>

#include "activities/music/instruments/keys.h"
#include "common/activity_scene.h"

namespace tamblo {

struct InstrumentStage {
    ActivityScene& scene;
    Node& sprite;  // the parent of every body and character
};

// The places of these two are on the stage. All other places are on a body.
struct Body {
    const char* picture;
    Vec2 place;
    float scale;
};

struct Character {
    const char* frames;  // their names, up to the number; frame 01 is the character at rest
    int frameCount;
    Vec2 place;
    float scale;
};

class Instrument {
public:
    Instrument(const Instrument&) = delete;
    Instrument& operator=(const Instrument&) = delete;
    virtual ~Instrument() = default;

    // An instrument is built hidden. This shows its body and its characters.
    void reveal();

    // Points are the window's. A tap strikes every ready key under the finger.
    virtual void tap(Vec2 point);
    // A slide strikes only the first.
    virtual void slide(Vec2 point);
    virtual void release(Vec2 point);

protected:
    Instrument(const InstrumentStage& stage, const Body& look,
               std::span<const Character> characters);

    // Sounds a ready key, and marks it.
    virtual void strike(int key) = 0;

    // Sets the characters going, from where they last stopped.
    void resumeCharacters();
    void pauseCharacters();
    // Particles over the keys, at a point of the body.
    void burstOnBody(Vec2 point, const std::string& file, float scale, float lifetime);

    // A string shows its bent picture for a moment.
    static void bend(Sprite& string, const std::string& bent, const std::string& straight,
                     float seconds);

    ActivityScene& scene;
    Sprite* body = nullptr;
    Keys keys;

private:
    std::vector<Sprite*> characterSprites;
};

}  // namespace tamblo
