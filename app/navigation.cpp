#include "app/navigation.h"

#include "activities/music/farm_rhyme.h"
#include "activities/music/johny_rhyme.h"
#include "activities/music/star_rhyme.h"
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
void SceneManager::OnOldmacDonal() { open<OldmacDonal>(); }
void SceneManager::OnTwinckle_LittleStar() { open<Twinckle_LittleStar>(); }
void SceneManager::OnJoney_Joney() { open<Joney_Joney>(); }

// Creative play

}  // namespace tamblo
