/*
 * Checks what a launch does before the player touches anything: the order of music, host and scene
 * events, the first values of the globals, and the registered application. Launches that share a
 * data folder act as later runs of one installation, which is how the saved music setting is
 * tested.
 */
#include <map>

#include "app/host_bridge.h"
#include "common/background_music.h"
#include "engine/application.h"
#include "engine/java.h"
#include "tests/support/game.h"
#include "tools/screens.h"

namespace tamblo {
namespace {

using testing::Pair;

constexpr const char* kMainMusic = "music play MainSound.mp3 loop";
constexpr const char* kHub = "scene LevelScreenScrollView";

TEST(Launch, TheFirstOneTurnsTheMusicOnAndLaterOnesGoByTheSetting) {
    const TemporaryFolder install;
    const GameOptions options{.data = install.path()};
    EXPECT_THAT(Game(options).takeEvents(),
                ElementsAre("music stop", kMainMusic, "host BannerHide", kMainMusic, kHub));
    {
        Game second(options);
        EXPECT_THAT(second.takeEvents(),
                    ElementsAre(kMainMusic, "host BannerHide", kMainMusic, kHub));
        // Changes the saved setting while the second run is alive; the block then ends that run
        // before the third launch reads it.
        setMusicWanted(false);
    }
    EXPECT_THAT(Game(options).takeEvents(), ElementsAre("host BannerHide", kHub));
}

TEST(Launch, GivesTheSharedGlobalsTheirFirstValues) {
    const Game game;
    std::map<std::string, int> values;
    // The map sorts by name, so the expected pairs stand in byte order, where capitals come before
    // the underscore: PuzzleVehicle_Index precedes Puzzle_4_6_Back.
    for (const NamedGlobal& global : allGlobals()) values[std::string(global.name)] = *global.value;
    EXPECT_THAT(values,
                ElementsAre(Pair("Color_Index", 1), Pair("DressUp_Index", 1),
                            Pair("FitstTimeLoad", 0), Pair("IsSoundOn", 1), Pair("Level_Index", 1),
                            Pair("Level_Index_Pic", 1), Pair("Music_Index", 0),
                            Pair("PuzzleVehicle_Index", 9), Pair("Puzzle_4_6_Back", 0),
                            Pair("Puzzle_Index", 6), Pair("Scroll_Index_Level", 0)));
}

TEST(Launch, ASecondEntryLeavesTheNewApplicationRegistered) {
    NativeEntryPoint(nullptr);
    const Application* first = Application::instance();
    NativeEntryPoint(nullptr);
    // Fails if the old application clears the registration on its way out. The old pointer is only
    // compared, never followed.
    EXPECT_NE(Application::instance(), nullptr);
    EXPECT_NE(Application::instance(), first);
}

TEST(HostBridge, WithNoVirtualMachineAnOperationDoesNothing) {
    ASSERT_EQ(javaVM(), nullptr);
    InterfaceJNI::Share();
}

}  // namespace
}  // namespace tamblo
