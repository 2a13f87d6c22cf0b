#include "app/navigation.h"

#include "activities/world_around_me/animal_partners.h"
#include "activities/world_around_me/body_builder.h"
#include "activities/world_around_me/find_the_danger.h"
#include "activities/world_around_me/menu.h"
#include "activities/world_around_me/mothers_and_babies.h"
#include "activities/world_around_me/picture_pairs.h"
#include "activities/world_around_me/school_objects.h"
#include "activities/world_around_me/seasons_quiz.h"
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
void SceneManager::OnLevel_Screen_around_me() { open<Level_Screen_around_me>(Pictures::Keep); }
void SceneManager::Onworld_around_me_wild_animal() { open<world_around_me_wild_animal>(); }
void SceneManager::OnBodyPartScene() { open<BodyPartScene>(); }
void SceneManager::OnChoose_Only_School_Ojbect() { open<Choose_Only_School_Ojbect>(); }
void SceneManager::Onworld_around_me_Animal_Child() { open<world_around_me_Animal_Child>(); }
void SceneManager::Onworld_around_me_BodyPart() { open<world_around_me_BodyPart>(); }
void SceneManager::Onworld_around_me_helper() { open<world_around_me_helper>(); }
void SceneManager::Onworld_around_me_DangerObj() { open<world_around_me_DangerObj>(); }
void SceneManager::Onworld_around_me_Monsoon() { open<world_around_me_Monsoon>(); }

// Balloons

// Puzzles

// Learning games

// Music

// Creative play

}  // namespace tamblo
