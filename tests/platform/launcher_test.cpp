#include "tests/support/game.h"
#include "tests/support/shell.h"

namespace tamblo {
namespace {

using testing::HasSubstr;

TEST(Launcher, WhatIsWrongIsSaidInOneLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"--loud", "'--loud' is not an option"},
        {"--size", "--size needs a value"},
        {"--size 100", "is no window size"},
        {"--size 0x0", "is no window size"},
        {"--size 640x1136", "is portrait"},
        {"--assets /dev/null", "run ./play"},
        {"--assets '" TAMBLO_ASSET_FOLDER "' --data /dev/null", "no window could be opened"},
    };
    for (const auto& [options, complaint] : cases) {
        const auto [status, output] = runInShell(
            "env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR '" TAMBLO_LAUNCHER "' " +
            options);
        EXPECT_EQ(status, 1) << options;
        EXPECT_THAT(output, HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }
}

TEST(Launcher, ARealWindowIsPlayedWithMouseAndKeyAndIsHeard) {
    const TemporaryFolder data;
    const std::string recording = data.path() / "sound.raw";
    const auto [status, output] =
        runInShell("SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE='" + recording +
                   "' "
                   "xvfb-run --auto-servernum --server-args='-screen 0 1280x800x24' "
                   "'" TAMBLO_SOURCE_FOLDER "/tests/platform/window_session' '" TAMBLO_LAUNCHER
                   "' "
                   "--assets '" TAMBLO_ASSET_FOLDER "' --data '" +
                   data.path().string() + "'");
    EXPECT_EQ(status, 0) << output;
    EXPECT_THAT(output, Not(HasSubstr("missing:")));

    const std::string samples = readFile(recording);
    EXPECT_GT(std::ranges::count_if(samples, [](char byte) { return byte != 0; }), 10000);
}

}  // namespace
}  // namespace tamblo
