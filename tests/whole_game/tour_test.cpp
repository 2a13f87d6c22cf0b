/*
 * Runs the game's screens from end to end, through the replay tool and through the desktop
 * program, and checks that their pictures stay the same and that damaged assets, settings, sound
 * and folders are borne. The fixture makes a temporary folder the current one, so relative paths
 * in the options and the names of the pictures lead there. A test first changes `options`, or the
 * files that they point at, and then calls the helpers, which hand those options on.
 */
#include <fstream>
#include <random>
#include <sstream>

#include "platform/desktop.h"
#include "tests/support/game.h"
#include "tools/replay.h"
#include "tools/screens.h"

namespace tamblo {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class Tour : public testing::Test {
protected:
    // The tour's pictures land in the current folder.
    Tour() { fs::current_path(folder_.path()); }
    ~Tour() override { fs::current_path(startedIn_); }

    // Gives what the replay tool writes.
    std::string replayTour() const {
        std::ifstream script(TAMBLO_SOURCE_FOLDER "/tools/tour.replay");
        std::ostringstream output;
        replay(options, 1, script, output);
        // A scene that the tour misses fails by its name, but does not end the run, so the callers
        // still get the whole output.
        for (const NamedScreen& screen : allScreens())
            EXPECT_THAT(output.str(), HasSubstr(" scene " + std::string(screen.name) + "\n"));
        return output.str();
    }

    // The same screens on the desktop, whose mixer really opens the sounds.
    void tapThroughOnDesktop(const char* soundDriver) const {
        // Without one, the desktop would keep its settings in the player's own folder.
        ASSERT_FALSE(options.data.empty());
        // SDL reads its drivers from the environment as it starts, so both must be set before the
        // desktop is built.
        setenv("SDL_VIDEODRIVER", "offscreen", true);
        setenv("SDL_AUDIODRIVER", soundDriver, true);
        Desktop desktop(options, SdlGraphics::View::Window);
        for (const NamedScreen& screen : allScreens()) {
            screen.open();
            // Eight taps, at x from 200 to 900, each after four steps of 0.25, a second of the
            // game's time.
            for (float x = 200; x < 1000; x += 100) {
                for (int frame = 0; frame < 4; ++frame) director().advance(0.25);
                const Finger finger{0, {x, 250}};
                for (const TouchPhase phase :
                     {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended})
                    director().input().dispatchTouches(phase, {&finger, 1});
            }
            desktop.runFrame(0.25);
        }
    }

    void useDamagedPack(const std::function<std::string(const std::string& bytes)>& damage) {
        options.assets = "assets";
        fs::create_directory(options.assets);
        for (const auto& entry : fs::directory_iterator(TAMBLO_ASSET_FOLDER))
            std::ofstream(options.assets / entry.path().filename()) << damage(readFile(entry));
    }

    void expectToSurvive(const char* soundDriver = "dummy") const {
        replayTour();
        tapThroughOnDesktop(soundDriver);
        EXPECT_TRUE(Settings(options.data / "settings.txt").getBool("LoadFrittime"));
    }

    DeviceOptions options{.assets = TAMBLO_ASSET_FOLDER, .data = "data"};

private:
    // Must stay above `folder_`, and both are ready before the constructor's body changes folder.
    // The destructor's body steps out again before `folder_` is destroyed.
    const fs::path startedIn_ = fs::current_path();
    const TemporaryFolder folder_;
};

TEST_F(Tour, FindsEveryFileAndIsTheSameEachTime) {
    options.data.clear();
    const std::string output = replayTour();
    EXPECT_THAT(output, Not(HasSubstr(" missing ")));
    const std::string lastPicture = readFile("26-phone-items.png");
    EXPECT_EQ(Image(lastPicture).size(), options.size);

    // The second tour writes over the first one's pictures, which is why the last of them was read
    // into memory beforehand.
    EXPECT_EQ(replayTour(), output);
    EXPECT_TRUE(readFile("26-phone-items.png") == lastPicture);
}

TEST_F(Tour, SurvivesAnEmptyAssetFolder) {
    options.assets = ".";
    expectToSurvive();
}

TEST_F(Tour, SurvivesTruncatedAssets) {
    useDamagedPack([](const std::string& bytes) { return bytes.substr(0, bytes.size() / 3); });
    expectToSurvive();
}

TEST_F(Tour, SurvivesGarbageAssets) {
    // Every other file keeps its header, so that it gets past the first look.
    std::mt19937 luck;
    useDamagedPack([&](const std::string& bytes) {
        // The remainder is 0 or 1, so a file keeps either nothing or its first 48 bytes, and
        // random bytes fill it up to 2000.
        std::string garbage = bytes.substr(0, luck() % 2 * 48);
        while (garbage.size() < 2000) garbage += static_cast<char>(luck());
        return garbage;
    });
    expectToSurvive();
}

TEST_F(Tour, SurvivesADamagedSettingsFileAndNoSoundDevice) {
    replaceFile(options.data / "settings.txt", "position=-5\nSound\xff\xfe");
    expectToSurvive("no such driver");
}

TEST_F(Tour, SurvivesADataFolderThatCannotBeWritten) {
    replaceFile("file", "untouched");
    // A folder cannot be made beneath a plain file, whatever rights the user has. No settings can
    // be saved there, so `expectToSurvive`, which looks for them, does not fit.
    options.data = "file/data";
    replayTour();
    tapThroughOnDesktop("dummy");
    EXPECT_EQ(readFile("file"), "untouched");
}

// Where OpenGL does not work, SDL falls back on its software renderer. Left to itself, that one
// reads far outside large pictures, and draws some triangles wrongly.
TEST_F(Tour, LooksTheSameWithoutOpenGL) {
    options.data.clear();
    const auto tourIn = [&](const fs::path& folder) {
        fs::create_directory(folder);
        fs::current_path(folder);
        replayTour();
        fs::current_path("..");
    };
    tourIn("usual");
    setenv("SDL_RENDER_DRIVER", "software", true);
    tourIn("software");
    options.data = "data";
    tapThroughOnDesktop("dummy");
    // Later tests in the same process would otherwise draw with the software renderer too.
    unsetenv("SDL_RENDER_DRIVER");

    // Only the edges differ, since that renderer does not filter what it scales.
    for (const auto& entry : fs::directory_iterator("software")) {
        const Image software(readFile(entry));
        const Image usual(readFile(fs::path("usual") / entry.path().filename()));
        int unlike = 0, all = 0;
        // Samples the centre of one pixel in sixteen. At 1136x640 that makes 284 x 160 = 45440
        // samples, of which fewer than 4544 may differ by more than 24 in some channel.
        for (float y = 0.5f; y < options.size.height; y += 4) {
            for (float x = 0.5f; x < options.size.width; x += 4, ++all) {
                const Color a = software.at({x, y}), b = usual.at({x, y});
                unlike +=
                    std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 24;
            }
        }
        EXPECT_LT(unlike, all / 10) << entry.path().filename();
    }
}

}  // namespace
}  // namespace tamblo
