// The drum kit: five drums and four cymbals, which take no touch until they are still again, and
// two pedals, which stay down until a finger lifts from them.
#include "activities/music/instruments/builders.h"

namespace tamblo {
namespace {

// The picture is not shown. It only gives the kit its size.
constexpr Body kBody{"Music_Instrument_instrument_Main_1.png", {535, 200}, 1.125f};
constexpr Character kCharacters[] = {{"instrument_4_", 10, {490, 400}, 0.85f}};

struct Piece {
    const char* name;
    Vec2 place;
};

// Three layers, added from back to front. The back is the key that takes the touch, and the clips
// carry the motion whose end gives touch back.
struct Drum {
    int sound;
    Piece back, front, clips;
};

// The disc is both key and picture. The flash is a name only, since its sprite is made afresh for
// each stroke.
struct Cymbal {
    int sound;
    Piece disc;
    const char* flash;
};

// clang-format off
constexpr Drum kDrums[] = {
    {1,  {"darkblue_dish_back",                {377, 277}},
         {"darkblue_dish_back_front_seprated", {377, 287}},
         {"darkblue_dish_back_clips",          {377, 277}}},
    {4,  {"green_dish_back",                   {456, 122}},
         {"green_dish_front_seprated",         {459, 131}},
         {"green_dish_clips",                  {453, 121}}},
    {3,  {"orange_dish_back",                  {299, 161}},
         {"orange_dish_front_seprated",        {302, 169}},
         {"orange_dish_back_clip",             {300, 161}}},
    {6,  {"red_dish_back",                     {210, 284}},
         {"red_dish_front_seprated",           {215, 299}},
         {"red_dish_back_clip",                {212, 284}}},
    {10, {"blue_dish_back",                    {144, 130}},
         {"blue_dish_front_seprated",          {145, 141}},
         {"blue_dish_back_clip",               {145, 130}}},
};
// clang-format on
constexpr Cymbal kCymbals[] = {
    {7, {"yellow_1", {586, 158}}, "White_Big"},
    {8, {"yellow_3", {497, 278}}, "White_Small"},
    {7, {"yellow_1", {13, 158}}, "White_Big"},
    {8, {"yellow_3", {99, 278}}, "White_Small"},
};
constexpr Vec2 kPedals[] = {{332, 57}, {260, 57}};
constexpr const char* kPedalUp = "blue_button_1";
constexpr const char* kPedalDown = "blue_button_2";
constexpr int kPedalSound = 5;

// The keys are the drums' backs, then the cymbals, then the pedals.
constexpr int kFirstCymbal = std::ssize(kDrums);
// With five drums and four cymbals, keys 0 to 4 are drums, 5 to 8 cymbals, and 9 and 10 pedals.
// Adding a row to either table moves these limits by itself.
constexpr int kFirstPedal = kFirstCymbal + std::ssize(kCymbals);

std::string pictureOf(const std::string& name) { return "Music_Instrument_" + name + ".png"; }

class DrumKit final : public Instrument {
public:
    explicit DrumKit(const InstrumentStage& stage) : Instrument(stage, kBody, kCharacters) {
        body->setOpacity(0);
        // The order of these loops fixes the key numbers that strike() sorts by. Fronts and clips
        // grow in step with the drums, so a drum's key number indexes all three.
        for (const Drum& drum : kDrums) {
            keys.add(add(drum.back));
            fronts.push_back(add(drum.front));
            clips.push_back(add(drum.clips));
        }
        for (const Cymbal& cymbal : kCymbals) keys.add(add(cymbal.disc));
        for (const Vec2 place : kPedals) keys.add(add({kPedalUp, place}));
    }

    // Through slide() a tap strikes only the first ready key under the finger. The inherited tap()
    // would strike every one, and the parts of the kit lie close together.
    void tap(Vec2 point) override { slide(point); }

    void release(Vec2 point) override {
        // A pedal's picture goes back up when the release point lies on it. The inherited release
        // then stops the characters and makes all keys ready.
        for (const int key : keys.under(point)) {
            if (key >= kFirstPedal) keys[key].setPicture(pictureOf(kPedalUp));
        }
        Instrument::release(point);
    }

private:
    Sprite* add(const Piece& piece) { return body->addSprite(pictureOf(piece.name), piece.place); }

    void strike(int key) override {
        resumeCharacters();
        keys.markSounded(key);
        // Key 6, for example, is past the drums and below the pedals, so it becomes cymbal 6 - 5 =
        // 1, the one with sound 8. Drums and cymbals hold touch off until their motion ends, while
        // a pedal leaves touch on and waits for the release.
        if (key < kFirstCymbal) return beatDrum(key);
        if (key < kFirstPedal) return shakeCymbal(keys[key], kCymbals[key - kFirstCymbal]);
        play(kPedalSound);
        keys[key].setPicture(pictureOf(kPedalDown));
    }

    void beatDrum(int drum) {
        play(kDrums[drum].sound);
        // Back and front shrink by different amounts but over the same 0.32 s, so they come to
        // rest together at scale 1.
        keys[drum].runAction(sequence(scaleTo(0.17f, 0.96f), scaleTo(0.15f, 1)));
        fronts[drum]->runAction(sequence(scaleTo(0.17f, 0.85f), scaleTo(0.15f, 1)));
        holdTouchDuring(*clips[drum], pulse(0.15f, 0.9459f, 1));
    }

    void shakeCymbal(Sprite& disc, const Cymbal& cymbal) {
        play(cymbal.sound);
        Sprite* flash = add({cymbal.flash, cymbal.disc.place});
        flash->setScale(0);
        // The flash grows for 0.2 s and fades for 0.23 s side by side. It removes itself when the
        // longer of the two is done, so strokes leave no sprites behind on the body.
        flash->runAction(sequence(spawn(scaleTo(0.2f, 1), fadeTo(0.23f, 0)), removeSelf()));
        holdTouchDuring(disc, repeat(2, pulse(0.1f, 0.89f, 1)));
    }

    void play(int sound) { scene.playSound(numbered("Music_6_Key_%d.mp3", sound)); }

    void holdTouchDuring(Sprite& piece, const Action& motion) {
        // Touch goes off for the whole scene, not just for this piece, so nothing else can be
        // struck meanwhile. The closing steps hang on the motion's sequence: if it were cut short,
        // touch would stay off. The callback holds this, so the kit must live for as long as the
        // action can run.
        scene.setTouchEnabled(false);
        piece.runAction(sequence(motion, scene.touchOn(), call([this] { endStroke(); })));
    }

    // Stands in for the release, which is lost if it comes while touch is off.
    void endStroke() {
        pauseCharacters();
        keys.makeAllReady();
    }

    // Both are indexed by drum and hold sprites that were added to the body.
    std::vector<Sprite*> fronts, clips;
};

}  // namespace

std::unique_ptr<Instrument> makeDrumKit(const InstrumentStage& stage) {
    return std::make_unique<DrumKit>(stage);
}

}  // namespace tamblo
