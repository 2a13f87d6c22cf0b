// Every change of screen. An operation builds the new screen at once, so its opening sounds and
// host calls happen inside the call; it is shown from the next frame on, and until then the
// caller's remaining steps still run.
#pragma once

// Every screen of the game, once, by its class. The list gives each its operation below, its
// opening in navigation.cpp and its name in the tools; a new screen needs a line here, its header
// in navigation.cpp, a row in ARCHITECTURE.md and a stop in tools/tour.replay, and a test names
// whichever of the last two is missing.
// clang-format off
#define TAMBLO_SCREENS(SCREEN)              \
    SCREEN(LevelScreenScrollView)           \
    /* World around me */                   \
    SCREEN(Level_Screen_around_me)          \
    SCREEN(world_around_me_wild_animal)     \
    SCREEN(BodyPartScene)                   \
    SCREEN(Choose_Only_School_Ojbect)       \
    SCREEN(world_around_me_Animal_Child)    \
    SCREEN(world_around_me_BodyPart)        \
    SCREEN(world_around_me_helper)          \
    SCREEN(world_around_me_DangerObj)       \
    SCREEN(world_around_me_Monsoon)         \
    /* Balloons */                          \
    SCREEN(Tapping_Number)                  \
    SCREEN(Tapping_Object)                  \
    /* Puzzles */                           \
    SCREEN(Cnt_ChooseBunch)                 \
    SCREEN(Puzzle_4_6_Screen)               \
    SCREEN(VehiclePuzzleScreen)             \
    /* Learning games */                    \
    SCREEN(Learn_Part1)                     \
    SCREEN(Hungry_Cat)                      \
    SCREEN(Parashoot)                       \
    /* Music */                             \
    SCREEN(Music_Intrument_LevelScreen)     \
    SCREEN(Music_Intrument)                 \
    SCREEN(OldmacDonal)                     \
    SCREEN(Twinckle_LittleStar)             \
    SCREEN(Joney_Joney)                     \
    /* Creative play */                     \
    SCREEN(PlayArea_Fruit)                  \
    SCREEN(MainMenu)                        \
    SCREEN(PlayArea)
// clang-format on

namespace tamblo {

// One operation for each screen, named On and its class: SceneManager::OnTapping_Number.
class SceneManager {
public:
#define TAMBLO_DECLARE_OPENING(Screen) static void On##Screen();
    TAMBLO_SCREENS(TAMBLO_DECLARE_OPENING)
#undef TAMBLO_DECLARE_OPENING
};

// Two usual ways out of an activity. They differ in whether the host is asked for its interstitial
// before the hub's own opening calls or after them.
void goToHubAfterInterstitial();
void goToHubThenInterstitial();

}  // namespace tamblo
