// Each of these sets one instrument and its characters on the stage, hidden.
#pragma once

#include "activities/music/instruments/instrument.h"

namespace tamblo {

std::unique_ptr<Instrument> Music_1_Call(const InstrumentStage& stage);  // the trumpet
std::unique_ptr<Instrument> Music_2_Call(const InstrumentStage& stage);  // the lyre
std::unique_ptr<Instrument> Music_3_Call(const InstrumentStage& stage);  // the saxophone
std::unique_ptr<Instrument> Music_4_Call(const InstrumentStage& stage);  // the xylophone
std::unique_ptr<Instrument> Music_5_Call(const InstrumentStage& stage);  // the piano
std::unique_ptr<Instrument> Music_6_Call(const InstrumentStage& stage);  // the drum kit
std::unique_ptr<Instrument> Music_8_Call(const InstrumentStage& stage);  // the guitar

}  // namespace tamblo
