#include "tools/screens.h"

#include "app/globals.h"
#include "app/navigation.h"

namespace tamblo {
namespace {

#define TAMBLO_NAME_SCREEN(Screen) {#Screen, SceneManager::On##Screen},
constexpr NamedScreen kScreens[] = {TAMBLO_SCREENS(TAMBLO_NAME_SCREEN)};
#undef TAMBLO_NAME_SCREEN

constexpr NamedGlobal kGlobals[] = {
    {"Level_Index", &Level_Index},
    {"Puzzle_Index", &Puzzle_Index},
    {"Puzzle_4_6_Back", &Puzzle_4_6_Back},
    {"PuzzleVehicle_Index", &PuzzleVehicle_Index},
    {"Music_Index", &Music_Index},
    {"Level_Index_Pic", &Level_Index_Pic},
    {"Color_Index", &Color_Index},
    {"DressUp_Index", &DressUp_Index},
    {"Scroll_Index_Level", &Scroll_Index_Level},
    {"FitstTimeLoad", &FitstTimeLoad},
    {"IsSoundOn", &IsSoundOn},
};

}  // namespace

std::span<const NamedScreen> allScreens() { return kScreens; }

std::span<const NamedGlobal> allGlobals() { return kGlobals; }

}  // namespace tamblo
