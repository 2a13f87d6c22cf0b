/*
 * Tests the replay tool from inside and from outside. Three tests pass script lines to `replay` in
 * this process through `outputOf`, and look at the timed lines, the errors or the folders
 * afterwards. The last one runs the built tool through the shell, because it has to be killed
 * halfway, and keeps its script, data and output in one temporary folder.
 */
#include "tools/replay.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <vector>

#include "tests/support/game.h"
#include "tests/support/shell.h"

namespace tamblo {
namespace {

namespace fs = std::filesystem;

using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

// Each call is a fresh run with seed 1 on the real pack. Errors from `replay` pass through to the
// caller, which the test of bad lines relies on.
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
    // The leading newline ties the match to the start of a line, and the two lines must follow
    // each other directly. The wait of 4 seconds shows as the step from 0.017 to 4.017.
    EXPECT_THAT(output, HasSubstr("\n0.017 scene LevelScreenScrollView\n4.017 host BannerHide\n"));
    EXPECT_THAT(output,
                HasSubstr("\n4.033 sprite 868.0 180.0 250.0 250.0 Level_Screen_icon_1.png\n"));
    EXPECT_THAT(output, HasSubstr("\n4.033 end\n4.050 effect LevelIcon.mp3\n"));
}

TEST(Replay, ABadLineEndsTheRunWithItsNumber) {
    // These cover an unknown command, a missing, negative, extra or unreadable argument, an
    // unknown global or screen, and a picture that cannot be written, as /dev/null is no folder.
    for (const std::string line : {"dance", "wait", "wait -1", "wait nan", "tap 1 2 3", "tap 1 x",
                                   "set Nothing 1", "open Nowhere", "shot /dev/null/a.png"}) {
        // The good line "back" comes first, so the number reported must be 2 and cannot be a
        // constant 1.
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
    // The temporary folder is none of the four that are compared, so the picture itself does not
    // count as a change.
    const std::filesystem::path picture = std::filesystem::temp_directory_path() / "hub.png";
    outputOf("wait 1\nshot " + picture.string());
    // Without this check the comparison below would also pass if nothing had been drawn.
    EXPECT_TRUE(std::filesystem::is_regular_file(picture));
    EXPECT_EQ(contents(), before);
}

// A run that is given its data folder needs no temporary one, and leaves none behind even when it
// is killed.
TEST(Replay, GivenItsDataItNeedsNoTemporaryFolder) {
    const TemporaryFolder folder;
    const fs::path temporary = folder.path() / "tmp", data = folder.path() / "data";
    fs::create_directories(temporary);
    const std::string replaying =
        "'" TAMBLO_REPLAY "' --assets '" TAMBLO_ASSET_FOLDER "' --data '" + data.string() + "' ";
    const std::string script = (folder.path() / "script").string();
    const std::string output = (folder.path() / "output").string();
    // The script is a pipe that is never closed, so that the run is killed in the middle of it.
    const Finished killed =
        runInShell("mkfifo '" + script + "' && { TMPDIR='" + temporary.string() + "' " + replaying +
                   "'" + script + "' >'" + output + "' & replaying=$!; exec 3>'" + script +
                   "'; for wait in $(seq 300); do grep -q ' scene ' '" + output +
                   "' && break; sleep 0.1; done; kill -KILL $replaying; wait $replaying; }");
    // The shell reports a process ended by signal n as 128 + n, here 128 + 9 = 137. A run that
    // ended by itself would give another status.
    EXPECT_EQ(killed.status, 128 + SIGKILL) << killed.output;
    // The loop waits for a scene line for at most 300 times 0.1 seconds before the kill, so this
    // shows that the run was under way.
    EXPECT_THAT(readFile(output), HasSubstr(" scene LevelScreenScrollView\n"));
    // SIGKILL leaves a process no chance to clean up, so an empty folder means that nothing was
    // there at that moment.
    EXPECT_THAT(namesIn(temporary), IsEmpty());

    // `TMPDIR` names a folder that does not exist, so an attempt to make a temporary folder in it
    // would fail. With no script named, the lines come from standard input.
    const Finished missing = runInShell("echo 'wait 1' | TMPDIR='" +
                                        (folder.path() / "missing").string() + "' " + replaying);
    EXPECT_EQ(missing.status, 0) << missing.output;
    EXPECT_THAT(missing.output, HasSubstr(" scene LevelScreenScrollView\n"));
}

}  // namespace
}  // namespace tamblo
