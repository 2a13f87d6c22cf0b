// The screen on which an instrument is played. It builds all seven on one stage, shows the one that
// Music_Index names, and hands the child's touches to it.
#pragma once

#include "activities/music/instruments/instrument.h"

namespace tamblo {

class Music_Intrument final : public ActivityScene {
private:
    void setUp() override;
    void onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    // A touch that the platform gives up lifts the key and stops the dance, as a finger would.
    void onTouchesCancelled(const Touch& touch) override;
    void onBackKey() override;

    std::vector<std::unique_ptr<Instrument>> instruments;
    // Null when Music_Index names no instrument.
    Instrument* shown = nullptr;
};

}  // namespace tamblo
