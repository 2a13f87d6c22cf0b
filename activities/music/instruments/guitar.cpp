// The guitar: five strings to strum, and three buttons on its neck that each play a tune.
#include "activities/music/instruments/builders.h"
#include "activities/music/instruments/tone_buttons.h"

namespace tamblo {
namespace {

constexpr Body kBody{"Music_Instrument_instrument_6.png", {400, 240}, 1.135f};
constexpr Character kCharacters[] = {{"charcater_6_", 15, {870, 145}, 1.15f}};

struct String {
    Vec2 place;
    float degrees;
    int note;
};

// From the top down. The five strings share four notes.
constexpr String kStrings[] = {
    {{168, 208}, 4.5f, 1}, {{174, 186}, 0, 2},     {{179, 165}, -2, 3},
    {{184, 146}, -4, 4},   {{191, 123}, -7.5f, 4},
};
constexpr const char* kStraight = "Music_Instrument_stick_normal.png";
constexpr const char* kBent = "Music_Instrument_stick_bend.png";

constexpr const char* kUnlit = "Music_Instrument_button.png";
constexpr const char* kLit = "Music_Instrument_button_off.png";
constexpr ToneButton kButtons[] = {
    {kUnlit, kLit, {340, 212}, "Tools_Tone_Key_4.mp3"},
    {kUnlit, kLit, {407, 231}, "Tools_Tone_Key_5.mp3"},
    {kUnlit, kLit, {472, 253}, "Tools_Tone_Key_6.mp3"},
};

class Guitar final : public Instrument {
public:
    explicit Guitar(const InstrumentStage& stage) : Instrument(stage, kBody, kCharacters) {
        body->addSprite(kBody.picture, {370, 193});
        for (const ToneButton& button : kButtons) buttons.add(*body, button);
        for (const String& string : kStrings) {
            keys.add(body->addSprite(kStraight, string.place))->setRotation(string.degrees);
        }
    }

    void tap(Vec2 point) override {
        for (const ToneButton* button : buttons.under(point)) press(*button);
        slide(point);
    }

    // The strings fan out, so their outlines overlap at one end and would hand a sweeping finger
    // back and forth there. Each point goes to the nearer string instead.
    void slide(Vec2 point) override {
        const std::optional<int> string = keys.nearestUnder(point);
        if (string && keys.isReady(*string)) strike(*string);
    }

private:
    void strike(int string) override {
        resumeCharacters();
        keys.markOnlySounded(string);
        burstOnBody(keys[string].position(), "Music_Notes.plist", 0.725f, 0.35f);
        scene.playSound(numbered("Music_8_Key_%d.mp3", kStrings[string].note));
        bend(keys[string], kBent, kStraight, 0.15f);
    }

    void press(const ToneButton& button) {
        resumeCharacters();
        audio().stopAllEffects();
        scene.playSound(button.tune);
        buttons.toggle(button);
    }

    ToneButtons buttons;
};

}  // namespace

std::unique_ptr<Instrument> makeGuitar(const InstrumentStage& stage) {
    return std::make_unique<Guitar>(stage);
}

}  // namespace tamblo
