// The trumpet's and the saxophone's rules. A tap blows a key whether it is ready or not, and holds
// touch off until the key is up again; a slide goes by the usual marks.
#pragma once

#include "activities/music/instruments/instrument.h"

namespace tamblo {

class WindInstrument : public Instrument {
public:
    void tap(Vec2 point) final {
        for (const int key : keys.under(point)) {
            scene.setTouchEnabled(false);
            blow(key, sequence(scene.touchOn(), call([this] { endStroke(); })));
        }
    }

protected:
    using Instrument::Instrument;

    void strike(int key) override {
        keys.markOnlySounded(key);
        blow(key, scene.touchOn());
    }

    // Sounds the key, moves it down and up, and then runs `afterwards`.
    virtual void blow(int key, const Action& afterwards) = 0;
    // Stands in for the release, which is lost if it comes while touch is off.
    virtual void endStroke() { pauseCharacters(); }
};

}  // namespace tamblo
