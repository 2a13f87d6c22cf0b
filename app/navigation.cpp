#include "app/navigation.h"

#include "activities/balloons/letter_balloons.h"
#include "activities/balloons/number_balloons.h"
#include "activities/creative/colouring_book.h"
#include "activities/creative/phone_items.h"
#include "activities/creative/phone_menu.h"
#include "activities/learning/alphabet_book.h"
#include "activities/learning/number_fishing.h"
#include "activities/learning/parachute_game.h"
#include "activities/music/farm_rhyme.h"
#include "activities/music/instrument_menu.h"
#include "activities/music/instrument_player.h"
#include "activities/music/johny_rhyme.h"
#include "activities/music/star_rhyme.h"
#include "activities/puzzles/jigsaw.h"
#include "activities/puzzles/jigsaw_chooser.h"
#include "activities/puzzles/vehicle_puzzle.h"
#include "activities/world_around_me/animal_partners.h"
#include "activities/world_around_me/body_builder.h"
#include "activities/world_around_me/find_the_danger.h"
#include "activities/world_around_me/menu.h"
#include "activities/world_around_me/mothers_and_babies.h"
#include "activities/world_around_me/picture_pairs.h"
#include "activities/world_around_me/school_objects.h"
#include "activities/world_around_me/seasons_quiz.h"
#include "app/globals.h"
#include "app/host_bridge.h"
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
void SceneManager::OnTapping_Number() { open<Tapping_Number>(); }
void SceneManager::OnTapping_Object() { open<Tapping_Object>(); }

// Puzzles
void SceneManager::OnCnt_ChooseBunch() { open<Cnt_ChooseBunch>(); }
void SceneManager::OnPuzzle_4_6_Screen() {
    Puzzle_4_6_Back = 0;
    open<Puzzle_4_6_Screen>();
}
void SceneManager::OnVehiclePuzzleScreen() { open<VehiclePuzzleScreen>(); }

// Learning games
void SceneManager::OnLearn_Part1() { open<Learn_Part1>(); }
void SceneManager::OnHungry_Cat() { open<Hungry_Cat>(); }
void SceneManager::OnParashoot() { open<Parashoot>(); }

// Music
void SceneManager::OnMusic_Intrument_LevelScreen() { open<Music_Intrument_LevelScreen>(); }
void SceneManager::OnMusic_Intrument() { open<Music_Intrument>(); }
void SceneManager::OnOldmacDonal() { open<OldmacDonal>(); }
void SceneManager::OnTwinckle_LittleStar() { open<Twinckle_LittleStar>(); }
void SceneManager::OnJoney_Joney() { open<Joney_Joney>(); }

// Creative play
void SceneManager::OnPlayArea_Fruit() { open<PlayArea_Fruit>(); }
void SceneManager::OnMainMenu() { open<MainMenu>(); }
void SceneManager::OnPlayArea() { open<PlayArea>(); }

void goToHubAfterInterstitial() {
    InterfaceJNI::IntertialCall();
    SceneManager::OnLevelScreenScrollView();
}

void goToHubThenInterstitial() {
    SceneManager::OnLevelScreenScrollView();
    InterfaceJNI::IntertialCall();
}

}  // namespace tamblo
