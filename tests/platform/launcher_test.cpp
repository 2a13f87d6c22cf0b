#include "platform/desktop.h"
#include "tests/support/file_trouble.h"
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
        {"--size 0x0", "is too small"},
        {"--size 640x1136", "is portrait"},
        {"--assets /dev/null", "run ./play"},
        {"--assets '" TAMBLO_ASSET_FOLDER "/..'", "run ./play"},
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

// What the game starts with on the desktop, in one of the given data folders, and says.
std::string warningsOnStarting(const std::filesystem::path& data,
                               const std::filesystem::path& assets = TAMBLO_ASSET_FOLDER) {
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
    testing::internal::CaptureStderr();
    Desktop({.assets = assets, .data = data}, SdlGraphics::View::Window).runFrame(0.1);
    return testing::internal::GetCapturedStderr();
}

TEST(Launcher, APackThatLacksAFileIsPlayedAndTheFileIsNamedOnce) {
    namespace fs = std::filesystem;
    const TemporaryFolder pack, data;
    for (const auto& entry : fs::directory_iterator(TAMBLO_ASSET_FOLDER)) {
        if (entry.path().filename() != "Level_Screen_Background.png")
            fs::create_symlink(entry.path(), pack.path() / entry.path().filename());
    }
    // The launcher takes it for a pack, and only then finds no display.
    const auto [status, output] =
        runInShell("env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR '" TAMBLO_LAUNCHER
                   "' --data /dev/null --assets '" +
                   pack.path().string() + "'");
    EXPECT_THAT(output, HasSubstr("no window could be opened"));

    EXPECT_EQ(warningsOnStarting(data.path(), pack.path()),
              "tamblo: Level_Screen_Background.png is missing or broken in " +
                  pack.path().string() + ", so the game goes on without it\n");
}

TEST(Launcher, WhatCannotBeKeptIsSaidOnceAsTheGameStarts) {
    namespace fs = std::filesystem;
    const TemporaryFolder folder;
    const fs::path file = folder.path() / "file", readOnly = folder.path() / "read-only",
                   unreadable = folder.path() / "unreadable",
                   lockedPictures = folder.path() / "pictures";
    replaceFile(file, "x");
    replaceFile(unreadable / "settings.txt", "SoundOn=0\nend\n");
    fs::permissions(unreadable / "settings.txt", fs::perms::owner_write);
    fs::create_directories(readOnly);
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);
    fs::create_directories(lockedPictures / "pictures");
    fs::permissions(lockedPictures / "pictures", fs::perms::owner_read | fs::perms::owner_exec);

    const std::pair<fs::path, std::string> cases[] = {
        {file / "data", "settings and coloured pictures will not be kept, since '" +
                            (file / "data").string() + "' cannot be written ('" + file.string() +
                            "' is a file)\n"},
        {readOnly / "data", "settings and coloured pictures will not be kept, since '" +
                                (readOnly / "data").string() +
                                "' cannot be written (Permission denied)\n"},
        {unreadable, "the settings in '" + unreadable.string() + "' cannot be read"},
        {lockedPictures, "coloured pictures will not be kept, since '" +
                             (lockedPictures / "pictures").string() +
                             "' cannot be written (Permission denied)\n"},
    };
    const ObeyingPermissions obeying;
    for (const auto& [data, warning] : cases) {
        const std::string said = warningsOnStarting(data);
        EXPECT_THAT(said, HasSubstr("tamblo: " + warning));
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    }
    EXPECT_EQ(warningsOnStarting(folder.path() / "fine"), "");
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
    EXPECT_THAT(output, Not(HasSubstr(" is missing ")));

    const std::string samples = readFile(recording);
    EXPECT_GT(std::ranges::count_if(samples, [](char byte) { return byte != 0; }), 10000);
}

}  // namespace
}  // namespace tamblo
