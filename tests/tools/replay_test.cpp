#include "tools/replay.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <vector>

#include "tests/support/game.h"

namespace tamblo {
namespace {

using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

std::string outputOf(const std::string& lines) {
    std::istringstream script(lines);
    std::ostringstream output;
    replay({.assets = TAMBLO_ASSET_FOLDER}, 1, script, output);
    return output.str();
}

TEST(Replay, ItWritesWhatHappensWithTheTime) {
    const std::string output = outputOf(
        "wait 4  # past the glide\n\n"
        "set Scroll_Index_Level 2\nopen LevelScreenScrollView\nnodes\ndown 868 180 3\nup 868 180 "
        "3");
    EXPECT_THAT(output, StartsWith("0.000 music stop\n0.000 music play MainSound.mp3 loop\n"));
    EXPECT_THAT(output, HasSubstr("\n0.017 scene LevelScreenScrollView\n4.017 host BannerHide\n"));
    EXPECT_THAT(output,
                HasSubstr("\n4.033 sprite 868.0 180.0 250.0 250.0 Level_Screen_icon_1.png\n"));
    EXPECT_THAT(output, HasSubstr("\n4.033 end\n4.050 effect LevelIcon.mp3\n"));
}

TEST(Replay, ABadLineEndsTheRunWithItsNumber) {
    for (const std::string line : {"dance", "wait", "wait -1", "wait nan", "tap 1 2 3", "tap 1 x",
                                   "set Nothing 1", "open Nowhere", "shot /dev/null/a.png"}) {
        EXPECT_THAT([&] { outputOf("back\n" + line); },
                    ThrowsMessage<UserError>(StartsWith("line 2: ")))
            << line;
    }
}

// The test runner gives each test a home and XDG folders of its own, which drawing must not touch.
TEST(Replay, ItLeavesTheUsersFoldersAsItFoundThem) {
    const auto contents = [] {
        std::vector<std::string> found;
        for (const char* folder : {"HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
            const char* path = std::getenv(folder);
            if (!path || !std::filesystem::is_directory(path)) continue;
            for (const auto& entry : std::filesystem::recursive_directory_iterator(path))
                found.push_back(entry.path().string());
        }
        return found;
    };
    const std::vector<std::string> before = contents();
    const std::filesystem::path picture = std::filesystem::temp_directory_path() / "hub.png";
    outputOf("wait 1\nshot " + picture.string());
    EXPECT_TRUE(std::filesystem::is_regular_file(picture));
    EXPECT_EQ(contents(), before);
}

}  // namespace
}  // namespace tamblo
