#include "app/host_bridge.h"
#include "common/background_music.h"
#include "engine/application.h"
#include "engine/java.h"
#include "tests/support/game.h"

namespace tamblo {
namespace {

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
        setMusicWanted(false);
    }
    EXPECT_THAT(Game(options).takeEvents(), ElementsAre("host BannerHide", kHub));
}

TEST(Launch, ASecondEntryLeavesTheNewApplicationRegistered) {
    NativeEntryPoint(nullptr);
    const Application* first = Application::instance();
    NativeEntryPoint(nullptr);
    EXPECT_NE(Application::instance(), nullptr);
    EXPECT_NE(Application::instance(), first);
}

TEST(HostBridge, WithNoVirtualMachineAnOperationDoesNothing) {
    ASSERT_EQ(javaVM(), nullptr);
    InterfaceJNI::Share();
}

}  // namespace
}  // namespace tamblo
