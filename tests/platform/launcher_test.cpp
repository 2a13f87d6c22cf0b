/*
 * Checks the game as the desktop starts it: what it complains of, what it goes on without, and how
 * its window fits the display. Some tests run the launcher as a program through a shell and judge
 * its exit status and output. Others build a Desktop in this process through warningsOnStarting
 * and read what it writes to stderr. Those that need a real window run under a virtual X display
 * made by onADisplay.
 */
#include <sys/stat.h>

#include "platform/desktop.h"
#include "tests/support/file_trouble.h"
#include "tests/support/game.h"
#include "tests/support/shell.h"

namespace tamblo {
namespace {

using testing::HasSubstr;

TEST(Launcher, WhatIsWrongIsSaidInOneLine) {
    // The asset cases give an existing path that is no pack. The one with the right pack gets past
    // the options and stops only for want of a display. An option's name is not taken as the value
    // of the option before it.
    const std::pair<std::string, std::string> cases[] = {
        {"--loud", "'--loud' is not an option"},
        {"--size", "--size needs a value"},
        {"--size 100", "is no window size"},
        {"--size 0x0", "is too small"},
        {"--size 640x1136", "is portrait"},
        {"--assets /dev/null", "run ./play"},
        {"--assets '" TAMBLO_ASSET_FOLDER "/..'", "run ./play"},
        {"--assets '" TAMBLO_ASSET_FOLDER "' --data /dev/null", "no window could be opened"},
        {"--data --fullscreen", "--data needs a value, not the option '--fullscreen'"},
        {"--size --data x", "--size needs a value, not the option '--data'"},
    };
    const TemporaryFolder folder;
    for (const auto& [options, complaint] : cases) {
        // The launcher starts inside an empty folder, so that a stray file in the current
        // directory would show at the end. Without the display variables a run whose options are
        // fine cannot open a window either.
        const auto [status, output] = runInShell(
            "cd '" + folder.path().string() +
            "' && env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR '" TAMBLO_LAUNCHER "' " +
            options);
        EXPECT_EQ(status, 1) << options;
        EXPECT_THAT(output, HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

// What the game starts with on the desktop, in one of the given data folders, and says.
std::string warningsOnStarting(const std::filesystem::path& data,
                               const std::filesystem::path& assets = TAMBLO_ASSET_FOLDER) {
    // Set before the Desktop is made, since SDL reads them as it starts. They need neither a
    // display nor a sound device, and stay set for the rest of the process.
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
    testing::internal::CaptureStderr();
    // The Desktop is a temporary that ends with this statement, so what it says while closing is
    // captured too.
    Desktop({.assets = assets, .data = data}, SdlGraphics::View::Window).runFrame(0.1);
    return testing::internal::GetCapturedStderr();
}

TEST(Launcher, APackThatLacksAFileIsPlayedAndTheFileIsNamedOnce) {
    namespace fs = std::filesystem;
    const TemporaryFolder pack, data;
    // Links to all of the real pack but one picture make a pack that lacks just that file.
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

    // Comparing the whole output also shows that the file is named only once, and that nothing
    // else is said.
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
    // A plain file where a folder would be needed: file / "data" cannot be created below it.
    replaceFile(file, "x");
    replaceFile(unreadable / "settings.txt", "SoundOn=0\nend\n");
    // The settings may be written but not read, so the complaint is about reading.
    fs::permissions(unreadable / "settings.txt", fs::perms::owner_write);
    fs::create_directories(readOnly);
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);
    // Only the inner folder is locked. The data folder stays writable, so the warning speaks of
    // pictures and not of settings.
    fs::create_directories(lockedPictures / "pictures");
    fs::permissions(lockedPictures / "pictures", fs::perms::owner_read | fs::perms::owner_exec);
    // One character more than the 255 that Linux file systems usually allow in a name.
    const fs::path longName = folder.path() / std::string(256, 'n'), pipe = folder.path() / "pipe";
    fs::create_directories(pipe);
    ASSERT_EQ(mkfifo((pipe / "settings.txt").c_str(), 0600), 0);
    // As a pictures folder on a drive that is not plugged in.
    const fs::path unplugged = folder.path() / "unplugged";
    // The link's target is not created, so the link exists but leads nowhere.
    fs::create_directories(unplugged);
    fs::create_symlink(folder.path() / "drive/pictures", unplugged / "pictures");

    const std::pair<fs::path, std::string> cases[] = {
        {file / "data", "settings and coloured pictures will not be kept, since '" +
                            (file / "data").string() + "' cannot be written ('" + file.string() +
                            "' is a file)\n"},
        {readOnly / "data", "settings and coloured pictures will not be kept, since '" +
                                (readOnly / "data").string() +
                                "' cannot be written (Permission denied)\n"},
        {unreadable,
         "the settings in '" + (unreadable / "settings.txt").string() + "' cannot be read"},
        {pipe, "the settings in '" + (pipe / "settings.txt").string() +
                   "' cannot be read (it is a named pipe), so the game starts without them"},
        {longName, "settings and coloured pictures will not be kept, since '" + longName.string() +
                       "' cannot be written (File name too long)\n"},
        {lockedPictures, "coloured pictures will not be kept, since '" +
                             (lockedPictures / "pictures").string() +
                             "' cannot be written (Permission denied)\n"},
        {unplugged, "coloured pictures will not be kept, since '" +
                        (unplugged / "pictures").string() + "' cannot be written ('" +
                        (unplugged / "pictures").string() +
                        "' is a link to a folder that is not there)\n"},
    };
    // Needed for the cases of denied permission when the tests run as root. Declared after the
    // folder, it gives the rights back before the folder is destroyed.
    const ObeyingPermissions obeying;
    for (const auto& [data, warning] : cases) {
        const std::string said = warningsOnStarting(data);
        EXPECT_THAT(said, HasSubstr("tamblo: " + warning));
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    }
    // The counterpart: a data folder without trouble brings no warning at all.
    EXPECT_EQ(warningsOnStarting(folder.path() / "fine"), "");
}

// Runs the command on a virtual display of that size. The display listens on an abstract socket
// alone: on a system that has no /tmp/.X11-unix yet, a socket there would leave that folder behind.
std::string onADisplay(const std::string& size, const std::string& command) {
    // xvfb-run picks a free display number, so that runs side by side do not clash. The size
    // includes the colour depth, as in 1280x800x24, and variables set before this text reach the
    // command as well.
    return "xvfb-run --auto-servernum --server-args='-nolisten unix -screen 0 " + size + "' " +
           command;
}

TEST(Launcher, ARealWindowIsPlayedWithMouseAndKeyAndIsHeard) {
    const TemporaryFolder data;
    const std::string recording = data.path() / "sound.raw";
    // SDL's disk driver writes the sound to a file instead of a device, so the test can look at
    // what was played.
    const auto [status, output] = runInShell(
        "SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE='" + recording + "' " +
        onADisplay("1280x800x24", "'" TAMBLO_SOURCE_FOLDER
                                  "/tests/platform/window_session' '" TAMBLO_LAUNCHER
                                  "' --assets '" TAMBLO_ASSET_FOLDER "' --data '" +
                                      data.path().string() + "'"));
    EXPECT_EQ(status, 0) << output;
    EXPECT_THAT(output, Not(HasSubstr(" is missing ")));

    const std::string samples = readFile(recording);
    // Silence is written as zero bytes, so many other bytes mean that something was heard.
    EXPECT_GT(std::ranges::count_if(samples, [](char byte) { return byte != 0; }), 10000);
}

// On a display of that size with these options: the window's size and what the game is laid out
// for.
TEST(Launcher, AFullScreenFillsTheDisplayAndNoWindowIsLargerThanIt) {
    struct Case {
        const char* display;
        const char* options;
        const char* window;
        const char* layout;
    };
    // Without --size a full screen is laid out for the display: 1280x1024 gives 1280x960. With
    // --size the layout keeps that size whatever the window does: 2400x1000 shrinks by 0.8 to a
    // window of 1920x800, but is still laid out as 2400x1000.
    const Case cases[] = {
        {"1280x1024", "--fullscreen", "1280x1024", "1280x960"},
        {"1024x768", "--fullscreen", "1024x768", "1024x768"},
        {"1280x1024", "--fullscreen --size 1136x640", "1280x1024", "1136x640"},
        {"1920x1080", "--size 2400x1000", "1920x800", "2400x1000"},
    };
    const TemporaryFolder data;
    for (const Case& c : cases) {
        const auto [status, output] = runInShell(
            "SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy " +
            onADisplay(c.display + std::string("x24"),
                       "'" TAMBLO_SOURCE_FOLDER "/tests/platform/window_geometry' '" TAMBLO_LAUNCHER
                       "' --assets '" TAMBLO_ASSET_FOLDER "' --data '" +
                           data.path().string() + "' " + c.options));
        EXPECT_EQ(status, 0) << output;
        // The whole output is compared, so a warning from the launcher would fail the case too.
        EXPECT_EQ(output, std::string("window: ") + c.window + "\nlayout: " + c.layout + "\n")
            << c.display << " " << c.options;
    }
}

}  // namespace
}  // namespace tamblo
