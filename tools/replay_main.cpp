// tamblo-replay: plays the game without hands.
#include <fstream>
#include <iostream>

#include "tools/replay.h"

namespace tamblo {
namespace {

// The commands listed here are those that Player::parse knows, so a change to one belongs in both.
constexpr const char* kHelp =
    R"(Usage: tamblo-replay [--size WxH] [--assets DIR] [--data DIR] [--seed N] [SCRIPT]

Plays the script, or standard input, on a simulated device. Points count from the bottom left.
  wait S                      run S seconds of frames
  down|move|up X Y [FINGER]   one event of a finger
  tap X Y                     down and up
  drag X1 Y1 X2 Y2            down, 15 moves and up
  back                        the Back key
  set GLOBAL N                write a shared global
  open CLASS                  go to a screen
  shot FILE                   write the screen as a PNG
  nodes                       list what is drawn, back to front
)";

// Help is answered before the other arguments are looked at, and the script is opened only after
// all of them have been accepted.
void run(CommandLine line) {
    if (line.takeFlag("--help")) {
        std::cout << kHelp;
        return;
    }
    const DeviceOptions options = line.takeDeviceOptions();
    // The default goes through the same parsing as a given seed, so an empty result means that the
    // text was no usable number.
    const auto seed = parseNumber<std::uint32_t>(line.takeValue("--seed").value_or("1"));
    if (!seed) throw UserError("--seed needs a whole number from 0 up");
    const std::optional<std::string> scriptName = line.takeOperand();
    line.expectNothingElse();

    std::ifstream script;
    if (scriptName) script.open(*scriptName);
    // A stream that was never opened is still in a good state, so this fails only after a failed
    // open, when scriptName is sure to hold a name.
    if (!script) throw UserError("the script '" + *scriptName + "' cannot be read");
    replay(options, *seed, scriptName ? script : std::cin, std::cout);
}

}  // namespace
}  // namespace tamblo

int main(int argc, char** argv) {
    return tamblo::runProgram("tamblo-replay", tamblo::run, {argc, argv});
}
