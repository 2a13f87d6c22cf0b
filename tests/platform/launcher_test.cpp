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

}  // namespace
}  // namespace tamblo
