// Each of these sets one instrument and its characters on the stage, hidden.
#pragma once

#include "activities/music/instruments/instrument.h"

namespace tamblo {

std::unique_ptr<Instrument> makeTrumpet(const InstrumentStage& stage);
std::unique_ptr<Instrument> makeLyre(const InstrumentStage& stage);
std::unique_ptr<Instrument> makeSaxophone(const InstrumentStage& stage);
std::unique_ptr<Instrument> makeXylophone(const InstrumentStage& stage);
std::unique_ptr<Instrument> makePiano(const InstrumentStage& stage);
std::unique_ptr<Instrument> makeDrumKit(const InstrumentStage& stage);
std::unique_ptr<Instrument> makeGuitar(const InstrumentStage& stage);

}  // namespace tamblo
