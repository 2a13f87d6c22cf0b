#include "app/navigation.h"

#include "activities/music/instrument_menu.h"
#include "activities/music/instrument_player.h"
#include "app/hub.h"

namespace tamblo {
namespace {

enum class Pictures { Drop, Keep };

// If the screen cannot be set up, the running one stays.
template <class Screen>
void open(Pictures cached = Pictures::Drop) {
    if (cached == Pictures::Drop) director().textures().clear();
    if (auto scene = ActivityScene::create<Screen>()) director().runScene(std::move(scene));
}

}  // namespace

void SceneManager::OnLevelScreenScrollView() { open<LevelScreenScrollView>(); }

// World around me

// Balloons

// Puzzles

// Learning games

// Music
void SceneManager::OnMusic_Intrument_LevelScreen() { open<Music_Intrument_LevelScreen>(); }
void SceneManager::OnMusic_Intrument() { open<Music_Intrument>(); }

// Creative play

}  // namespace tamblo
