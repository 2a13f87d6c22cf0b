// The piano: eight coloured keys, and three icons above them that each play a tune.
#include "activities/music/instruments/builders.h"
#include "activities/music/instruments/tone_buttons.h"

namespace tamblo {
namespace {

constexpr Body kBody{"Music_Instrument_piano_instrument_back.png", {515, 175}, 1};
constexpr Character kCharacters[] = {
    {"charcater1_", 13, {865, 435}, 0.75f},
    {"charcater2_", 10, {175, 415}, 0.75f},
};

// From left to right.
constexpr const char* kKeyColours[] = {"blue",   "green", "orange",  "pink",
                                       "purple", "red",   "skyblue", "yellow"};
// Key 7, the last, lands at x = 112 + 7 * 108 = 868.
constexpr Vec2 kFirstKey{112, 185};
constexpr Vec2 kToNextKey{108, 0};
constexpr Vec2 kNoteSource{505, 360};

// An icon is known by its address in this table, which is how press() tells the hushing one from
// the others. Moving rows means changing kHushIcon too.
constexpr ToneButton kIcons[] = {
    {"Music_Instrument_piano_music_icon_2.png",
     "Music_Instrument_piano_music_icon_2_press.png",
     {862, 335},
     "Tools_Tone_Key_1.mp3"},
    {"Music_Instrument_piano_music_icon_1.png",
     "Music_Instrument_piano_music_icon_1_press.png",
     {768, 345},
     "Tools_Tone_Key_6.mp3"},
    {"Music_Instrument_piano_music_icon_3.png",
     "Music_Instrument_piano_music_icon_3_press.png",
     {150, 345},
     "Tools_Tone_Key_2.mp3"},
};
// This one hushes the piano as it lights up, and plays its tune as it goes out.
constexpr const ToneButton* kHushIcon = &kIcons[2];

// The "_off" picture is the pressed one: key 0 pressed gives
// "Music_Instrument_switch_blue_off.png". The signature is the one that Keys::showWhichSounded()
// takes.
std::string pictureOf(int key, bool pressed) {
    return std::string("Music_Instrument_switch_") + kKeyColours[key] +
           (pressed ? "_off.png" : "_on.png");
}

class Piano final : public Instrument {
public:
    explicit Piano(const InstrumentStage& stage) : Instrument(stage, kBody, kCharacters) {
        for (int key = 0; key < std::ssize(kKeyColours); ++key) {
            const Vec2 place = kFirstKey + kToNextKey * static_cast<float>(key);
            keys.add(body->addSprite(pictureOf(key, false), place));
        }
        // Added after the keys so that it is drawn over them, and before the icons so that they
        // stay on top.
        body->addSprite("Music_Instrument_piano_instrument_front.png", {496, 216});
        for (const ToneButton& icon : kIcons) icons.add(*body, icon);
    }

    void tap(Vec2 point) override {
        const std::vector<const ToneButton*> touched = icons.under(point);
        // Icons come first: a tap on one never reaches the keys, and if several are touched only
        // the first is pressed. Slides skip this test and go straight to the keys.
        if (touched.empty()) return Instrument::tap(point);
        press(*touched.front());
    }

    void release(Vec2 point) override {
        // The marks must be cleared before the pictures are chosen, or the last key would go on
        // looking pressed.
        Instrument::release(point);
        keys.showWhichSounded(pictureOf);
    }

private:
    void strike(int key) override {
        constexpr float kBurstSeconds = 0.7f;
        resumeCharacters();
        burstOnBody(keys[key].position(), "correct_shape8.plist", 0.5f, kBurstSeconds);
        burstOnBody(kNoteSource, "Music_Notes.plist", 1, kBurstSeconds);
        keys.markOnlySounded(key);
        scene.playSound(numbered("Music_5_Key_%d.mp3", key + 1));
        // Comes after the marking, so that the new key goes down and the one before it comes up in
        // the same pass.
        keys.showWhichSounded(pictureOf);
    }

    void press(const ToneButton& icon) {
        const bool isOrdinary = &icon != kHushIcon;
        resumeCharacters();
        // Both tests need the state from before the press, so toggle() comes last. An ordinary
        // icon stops other effects and plays its tune on every press. The hushing icon, when
        // unlit, only stops the effects; when lit, it only plays.
        if (isOrdinary || !icons.isLit(icon)) audio().stopAllEffects();
        if (isOrdinary || icons.isLit(icon)) scene.playSound(icon.tune);
        icons.toggle(icon);
    }

    ToneButtons icons;
};

}  // namespace

std::unique_ptr<Instrument> makePiano(const InstrumentStage& stage) {
    return std::make_unique<Piano>(stage);
}

}  // namespace tamblo
