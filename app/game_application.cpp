/*
 * Creates the application when the platform enters native code, and brings the game from launch to
 * its hub. OnLaunch goes in order: the view, the shared globals, the stored settings, the music
 * and last the hub scene, which must find the rest ready. A failure to get the view or the hub
 * ends the launch with false.
 */
#include "app/game_application.h"

#include "app/globals.h"
#include "app/hub.h"
#include "engine/java.h"
#include "engine/log.h"

namespace tamblo {
namespace {

// This key is already in the stored settings of installed games. Under another name, their next
// launch would pass for the first and switch the music back on.
constexpr const char* kLaunchedBeforeKey = "LoadFrittime";

// Expands the list of globals into assignments: Puzzle_Index becomes 6, while Music_Index, a KEEP
// entry, expands to nothing and is left as it is.
void setGlobalsForLaunch() {
#define TAMBLO_SET_GLOBAL(Name, value) Name = value;
#define TAMBLO_LEAVE_GLOBAL(Name)
    TAMBLO_GLOBALS(TAMBLO_SET_GLOBAL, TAMBLO_LEAVE_GLOBAL)
#undef TAMBLO_LEAVE_GLOBAL
#undef TAMBLO_SET_GLOBAL
}

// On the first launch ever, writes that the game has been launched and that the music is wanted,
// and answers true. Later launches leave the settings alone.
bool writeFirstLaunchSettings() {
    if (settings().getInteger(kLaunchedBeforeKey) != 0) return false;
    settings().setInteger(kLaunchedBeforeKey, 1);
    setMusicWanted(true);
    return true;
}

}  // namespace

void NativeEntryPoint(JNIEnv*) {
    static std::unique_ptr<GameApplication> application;
    debugLog("main", "NativeEntryPoint");
    // The static pointer keeps the application alive after this returns. On another call, the new
    // one is built before the old one is destroyed.
    application = std::make_unique<GameApplication>();
}

void GameApplication::ConfigureGLContext() {
    contextAttributes = {.redBits = 8,
                         .greenBits = 8,
                         .blueBits = 8,
                         .alphaBits = 8,
                         .depthBits = 24,
                         .stencilBits = 8,
                         .multisamples = 0};
}

bool GameApplication::OnLaunch() {
    if (!ensureView("Tamblo")) return false;
    setGlobalsForLaunch();
    // Unlike the globals, a stored setting outlives the run, so this one must be put back to 0 at
    // each launch, before the hub is created.
    settings().setInteger(LevelScreenScrollView::kShownSinceLaunchKey, 0);
    if (writeFirstLaunchSettings()) {
        restartMainMusicIfWanted();
    } else {
        playMainMusicIfWanted();
    }
    director().setFrameInterval(1.0 / 60);

    std::shared_ptr<Scene> hub = LevelScreenScrollView::createScene();
    if (!hub) return false;
    director().runScene(std::move(hub));
    return true;
}

void GameApplication::OnBackground() { director().stopFrames(); }

void GameApplication::OnForeground() { director().startFrames(); }

}  // namespace tamblo
