// The saxophone: five pads that dip together with its bell.
#include "activities/music/instruments/builders.h"
#include "activities/music/instruments/wind_instrument.h"

namespace tamblo {
namespace {

constexpr Body kBody{"Music_Instrument_instrument_Main_1.png", {380, 215}, 1.135f};
constexpr Character kCharacters[] = {{"instrument_3_", 9, {900, 200}, 0.9f}};

// The places are in the body's own units. `squash` is the height the picture shrinks to at the
// bottom of the dip; its width stays at 1.
struct Dip {
    Vec2 rest, pressed;
    float squash = 0.9f;
};

// A pad's index here is also its index in `keys`, and one less than the number in its picture and
// its sound, so reordering this table changes which note a place plays.
constexpr Dip kPads[] = {
    {{90, 279}, {92, 275}},   {{179, 302}, {181, 299}}, {{268, 283}, {265, 275}},
    {{332, 232}, {328, 225}}, {{400, 189}, {400, 185}},
};
constexpr Dip kBell{{521, 320}, {521, 310}, 0.95f};
constexpr Vec2 kNoteSources[] = {{483, 330}, {550, 317}};

// Down and up take 0.15 s each, 0.3 s in all. The way back names the rest place and scale 1
// outright, so a finished dip leaves the sprite as it was placed.
Action dipping(const Dip& dip) {
    constexpr float kEachWay = 0.15f;
    return sequence(spawn(moveTo(kEachWay, dip.pressed), scaleTo(kEachWay, 1, dip.squash)),
                    spawn(moveTo(kEachWay, dip.rest), scaleTo(kEachWay, 1)));
}

class Saxophone final : public WindInstrument {
public:
    explicit Saxophone(const InstrumentStage& stage) : WindInstrument(stage, kBody, kCharacters) {
        body->addSprite(kBody.picture, {330, 196});
        for (const Dip& pad : kPads) {
            // The count is read before this pad is added, so the first pad gets picture 1.
            const std::string picture =
                numbered("Music_Instrument_button_7_%d.png", keys.count() + 1);
            keys.add(body->addSprite(picture, pad.rest));
        }
        bell = body->addSprite("Music_Instrument_instrument_2_seprated.png", kBell.rest);
    }

private:
    void blow(int pad, const Action& afterwards) override {
        resumeCharacters();
        for (const Vec2 source : kNoteSources) {
            burstOnBody(source, "musicNote_1.plist", 0.725f, 1);
        }
        scene.playSound(numbered("Music_3_Key_%d.mp3", pad + 1));
        // `afterwards` rides on the pad alone, so it runs once, when the pad is up again.
        keys[pad].runAction(sequence(dipping(kPads[pad]), afterwards));
        bell->runAction(dipping(kBell));
    }

    Sprite* bell = nullptr;
};

}  // namespace

std::unique_ptr<Instrument> makeSaxophone(const InstrumentStage& stage) {
    return std::make_unique<Saxophone>(stage);
}

}  // namespace tamblo
