// The values of Music_Index, by which the menu tells the player which instrument to show.
#pragma once

namespace tamblo {

enum InstrumentChoice {
    kTrumpet = 1,
    kLyre = 2,
    kSaxophone = 3,
    kXylophone = 4,
    kPiano = 5,
    kDrumKit = 6,
    kGuitar = 8,
};

}  // namespace tamblo
