// tamblo: the game on a desktop.
#include <algorithm>
#include <iostream>

#include "platform/desktop.h"

namespace tamblo {
namespace {

// Every pack holds the first screen's background and music, and a folder such as build neither.
constexpr const char* kFirstFiles[] = {"Level_Screen_Background.png", "MainSound.mp3"};

constexpr const char* kHelp = R"(Tamblo, a learning game for children of two to six.

Usage: tamblo [options]
  --size WxH     the size that the game is laid out for (1136x640), landscape
                 from 4:3 to 2.4:1; a window too large for the screen opens smaller
  --fullscreen   fill the screen, laid out for its shape unless --size is given
  --assets DIR   the pictures and sounds ("assets" beside this program)
  --data DIR     where settings and saved pictures go
  --help         show this text
  --version      show the version

Play with the mouse or a touch screen. Escape goes back.
)";

void launch(CommandLine line) {
    if (line.takeFlag("--help")) {
        std::cout << kHelp;
        return;
    }
    if (line.takeFlag("--version")) {
        std::cout << "Tamblo " TAMBLO_VERSION "\n";
        return;
    }
    const DeviceOptions options = line.takeDeviceOptions();
    const bool fullscreen = line.takeFlag("--fullscreen");
    line.expectNothingElse();
    // A folder without either is no pack. A pack that lacks other files is played without them,
    // and the desktop names them.
    if (std::ranges::none_of(kFirstFiles, [&](const char* file) {
            std::error_code error;
            return is_regular_file(options.assets / file, error);
        })) {
        throw UserError("there are no pictures and sounds in " + options.assets.string() +
                        "; run ./play to build them, or name their folder with --assets");
    }
    Desktop(options, fullscreen ? SdlGraphics::View::Fullscreen : SdlGraphics::View::Window).run();
}

}  // namespace
}  // namespace tamblo

int main(int argc, char** argv) {
    return tamblo::runProgram("tamblo", tamblo::launch, {argc, argv});
}
