// The xylophone: eight bars. The last one struck stays lit until the finger lifts.
#include "activities/music/instruments/builders.h"

namespace tamblo {
namespace {

constexpr Body kBody{"Music_Instrument_zylophone_back.png", {640, 245}, 0.8f};
constexpr Character kCharacters[] = {{"charcater_2_", 11, {85, 180}, 0.9f}};

// A bar's index picks its pictures, and `note` picks its sound: the last bar, index 7, shows
// picture 8 but plays Music_4_Key_2.mp3.
struct Bar {
    float x;
    int note;
};

// From right to left. The eight bars share seven notes.
constexpr Bar kBars[] = {{900, 1}, {785, 2}, {670, 3}, {555, 4},
                         {445, 5}, {333, 6}, {220, 7}, {110, 2}};
constexpr float kBarY = 220;

// Bars count from 0 and pictures from 1, and a struck bar wears the "_off" picture: bar 0, struck,
// gives Music_Instrument_switch_1_off.png.
std::string pictureOf(int bar, bool struck) {
    return numbered("Music_Instrument_switch_%d", bar + 1) + (struck ? "_off.png" : "_on.png");
}

class Xylophone final : public Instrument {
public:
    explicit Xylophone(const InstrumentStage& stage) : Instrument(stage, kBody, kCharacters) {
        for (const Bar& bar : kBars) {
            keys.add(body->addSprite(pictureOf(keys.count(), false), {bar.x, kBarY}));
        }
    }

    void release(Vec2 point) override {
        Instrument::release(point);
        // Comes after the base class's release, so that the pictures follow the marks as it leaves
        // them.
        keys.showWhichSounded(pictureOf);
    }

private:
    void strike(int bar) override {
        resumeCharacters();
        burstOnBody(keys[bar].position(), "correct_shape8.plist", 0.5f, 0.7f);
        keys.markOnlySounded(bar);
        scene.playSound(numbered("Music_4_Key_%d.mp3", kBars[bar].note));
        // The pictures are chosen from the marks, so the bar has to be marked before this.
        keys.showWhichSounded(pictureOf);
    }
};

}  // namespace

std::unique_ptr<Instrument> makeXylophone(const InstrumentStage& stage) {
    return std::make_unique<Xylophone>(stage);
}

}  // namespace tamblo
