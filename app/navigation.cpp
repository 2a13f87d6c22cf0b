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

// The world-around-me menu keeps the cache, so that the activity just left and the menu's own
// pictures need not be read again.
template <class Screen>
constexpr Pictures kPictures = Pictures::Drop;
template <>
constexpr Pictures kPictures<Level_Screen_around_me> = Pictures::Keep;

// What a screen needs written before it is built.
template <class Screen>
void prepare() {}
template <>
void prepare<Puzzle_4_6_Screen>() {
    Puzzle_4_6_Back = 0;
}

// If the screen cannot be set up, the running one stays.
template <class Screen>
void open() {
    prepare<Screen>();
    if (kPictures<Screen> == Pictures::Drop) director().textures().clear();
    if (auto scene = ActivityScene::create<Screen>()) director().runScene(std::move(scene));
}

}  // namespace

#define TAMBLO_DEFINE_OPENING(Screen) \
    void SceneManager::On##Screen() { open<Screen>(); }
TAMBLO_SCREENS(TAMBLO_DEFINE_OPENING)
#undef TAMBLO_DEFINE_OPENING

void goToHubAfterInterstitial() {
    InterfaceJNI::IntertialCall();
    SceneManager::OnLevelScreenScrollView();
}

void goToHubThenInterstitial() {
    SceneManager::OnLevelScreenScrollView();
    InterfaceJNI::IntertialCall();
}

}  // namespace tamblo
