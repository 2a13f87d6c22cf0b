// The trumpet: five buttons that flash and squash.
#include "activities/music/instruments/builders.h"
#include "activities/music/instruments/wind_instrument.h"

namespace tamblo {
namespace {

constexpr Body kBody{"Music_Instrument_instrument_1.png", {360, 200}, 0.85f};
constexpr Character kCharacters[] = {{"character_5_", 6, {910, 195}, 0.95f}};
constexpr Vec2 kBodyCentre{433, 164};

// From the bell to the mouthpiece.
constexpr float kButtonXs[] = {597, 492, 385, 278, 175};
// The buttons are anchored at the middle of their foot, so a squash to 0.9 lowers the top while
// the foot stays at this height.
constexpr float kButtonFootY = 190;
constexpr float kFlashY = 230;
// The opacity a flash starts from; blowing fades it to 0.
constexpr int kFlashOpacity = 100;
// The fourth button, alone, also holds touch off when a finger slides onto it.
constexpr int kStickyButton = 3;
constexpr Vec2 kNoteSources[] = {{805, 200}, {805, 95}};

Action squash() { return sequence(scaleTo(0.175f, 1, 0.9f), scaleTo(0.175f, 1)); }

void resetFlash(Sprite& flash) {
    // A flash that is still fading would hand its size and opacity on to the next.
    flash.stopAllActions();
    flash.setOpacity(kFlashOpacity);
    // At scale 0 a flash can't be seen until a blow makes it grow.
    flash.setScale(0);
}

class Trumpet final : public WindInstrument {
public:
    explicit Trumpet(const InstrumentStage& stage) : WindInstrument(stage, kBody, kCharacters) {
        body->addSprite(kBody.picture, kBodyCentre);
        bell = body->addSprite("Music_Instrument_instrument_2_1.png", kBodyCentre);
        for (const float x : kButtonXs) {
            const std::string picture =
                numbered("Music_Instrument_button_%d.png", keys.count() + 1);
            keys.add(body->addSprite(picture, {x, kButtonFootY}))->setAnchor({0.5f, 0});
        }
        // A second loop, so that all the flashes are added after all the buttons and lie above
        // them. `flashes` and `keys` share one index.
        for (const float x : kButtonXs) {
            flashes.push_back(body->addSprite("Music_Instrument_button_white.png", {x, kFlashY}));
            resetFlash(*flashes.back());
        }
    }

private:
    void strike(int button) override {
        // Touch goes off before the base class blows the key with touchOn() as its afterwards, so
        // it comes back when the 0.35 s squash ends.
        if (button == kStickyButton) scene.setTouchEnabled(false);
        WindInstrument::strike(button);
    }

    void blow(int button, const Action& afterwards) override {
        resumeCharacters();
        for (const Vec2 source : kNoteSources) {
            burstOnBody(source, "musicNote_1.plist", 0.725f, 1.5f);
        }
        scene.playSound(numbered("Music_1_Key_%d.mp3", button + 1));

        Sprite& flash = *flashes[button];
        resetFlash(flash);
        // The flash reaches full size at 0.35 s, when its opacity has fallen from 100 to about 22,
        // and spends the last 0.1 s fading out.
        flash.runAction(spawn(scaleTo(0.35f, 1), fadeTo(0.45f, 0)));
        // Only the button carries `afterwards`. Were it on the bell as well, it would run twice.
        keys[button].runAction(sequence(squash(), afterwards));
        bell->runAction(squash());
    }

    // Reached at the end of a tap's squash, after touch is back on. A slide's blow gets touchOn()
    // alone and doesn't come here.
    void endStroke() override {
        WindInstrument::endStroke();
        keys.makeAllReady();
    }

    Sprite* bell = nullptr;
    std::vector<Sprite*> flashes;
};

}  // namespace

std::unique_ptr<Instrument> makeTrumpet(const InstrumentStage& stage) {
    return std::make_unique<Trumpet>(stage);
}

}  // namespace tamblo
