// The lyre: seven upright strings behind a frame, between two characters.
#include "activities/music/instruments/builders.h"

namespace tamblo {
namespace {

constexpr Body kBody{"Music_Instrument_instrument_2.png", {505, 205}, 1.12f};
constexpr Character kCharacters[] = {
    {"character_7_1_", 8, {50, 195}, 1},
    {"character_7_2_", 7, {955, 195}, 1},
};

constexpr int kStrings = 7;
constexpr Vec2 kFirstFoot{200, 6};
// String 0 stands at x = 200 and string 6 at 200 + 6 * 58 = 548.
constexpr Vec2 kToNextFoot{58, 0};

// Strings count from 0 but their pictures and sounds from 1, hence the + 1 here and in strike().
std::string pictureOf(int string) { return numbered("Music_Instrument_stick_%d.png", string + 1); }

class Lyre final : public Instrument {
public:
    explicit Lyre(const InstrumentStage& stage) : Instrument(stage, kBody, kCharacters) {
        for (int string = 0; string < kStrings; ++string) {
            const Vec2 foot = kFirstFoot + kToNextFoot * static_cast<float>(string);
            // Anchored at the middle of its bottom edge, a string stands on the point given,
            // whatever the height of its picture.
            keys.add(body->addSprite(pictureOf(string), foot))->setAnchor({0.5f, 0});
        }
        // The frame is drawn in front of the strings, to hide their ends.
        body->setOpacity(0);
        body->addSprite(kBody.picture, {372, 183});
    }

private:
    void strike(int string) override {
        resumeCharacters();
        // A string's position is its foot, so the notes must be lifted to come from the string
        // itself. For string 2 they start at x = 316 and y between 46 and 86.
        const Vec2 aboveFoot{0, static_cast<float>(chance().uniform(40, 80))};
        burstOnBody(keys[string].position() + aboveFoot, "musicNote_1.plist", 0.725f, 1);
        // Only the latest string stays marked, so a finger sliding from 0 to 1 and back sounds
        // three notes.
        keys.markOnlySounded(string);
        bend(keys[string], numbered("Music_Instrument_stick_%d_band.png", string + 1),
             pictureOf(string), 0.25f);
        scene.playSound(numbered("Music_2_Key_%d.mp3", string + 1));
    }
};

}  // namespace

std::unique_ptr<Instrument> makeLyre(const InstrumentStage& stage) {
    return std::make_unique<Lyre>(stage);
}

}  // namespace tamblo
