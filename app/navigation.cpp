#include "app/navigation.h"

#include "activities/creative/phone_items.h"
#include "activities/creative/phone_menu.h"
#include "activities/learning/number_fishing.h"
#include "activities/learning/parachute_game.h"
#include "activities/puzzles/vehicle_puzzle.h"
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
void SceneManager::OnVehiclePuzzleScreen() { open<VehiclePuzzleScreen>(); }

// Learning games
void SceneManager::OnHungry_Cat() { open<Hungry_Cat>(); }
void SceneManager::OnParashoot() { open<Parashoot>(); }

// Music

// Creative play
void SceneManager::OnMainMenu() { open<MainMenu>(); }
void SceneManager::OnPlayArea() { open<PlayArea>(); }

}  // namespace tamblo
