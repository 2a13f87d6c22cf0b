#include "tools/screens.h"

#include "app/globals.h"
#include "app/navigation.h"

namespace tamblo {
namespace {

constexpr NamedScreen kScreens[] = {
    {"LevelScreenScrollView", SceneManager::OnLevelScreenScrollView},

    // World around me
    {"Level_Screen_around_me", SceneManager::OnLevel_Screen_around_me},
    {"world_around_me_wild_animal", SceneManager::Onworld_around_me_wild_animal},
    {"BodyPartScene", SceneManager::OnBodyPartScene},
    {"Choose_Only_School_Ojbect", SceneManager::OnChoose_Only_School_Ojbect},
    {"world_around_me_Animal_Child", SceneManager::Onworld_around_me_Animal_Child},
    {"world_around_me_BodyPart", SceneManager::Onworld_around_me_BodyPart},
    {"world_around_me_helper", SceneManager::Onworld_around_me_helper},
    {"world_around_me_DangerObj", SceneManager::Onworld_around_me_DangerObj},
    {"world_around_me_Monsoon", SceneManager::Onworld_around_me_Monsoon},

    // Balloons
    {"Tapping_Number", SceneManager::OnTapping_Number},
    {"Tapping_Object", SceneManager::OnTapping_Object},

    // Puzzles
    {"Cnt_ChooseBunch", SceneManager::OnCnt_ChooseBunch},
    {"Puzzle_4_6_Screen", SceneManager::OnPuzzle_4_6_Screen},
    {"VehiclePuzzleScreen", SceneManager::OnVehiclePuzzleScreen},

    // Learning games
    {"Learn_Part1", SceneManager::OnLearn_Part1},
    {"Hungry_Cat", SceneManager::OnHungry_Cat},
    {"Parashoot", SceneManager::OnParashoot},

    // Music
    {"Music_Intrument_LevelScreen", SceneManager::OnMusic_Intrument_LevelScreen},
    {"Music_Intrument", SceneManager::OnMusic_Intrument},
    {"OldmacDonal", SceneManager::OnOldmacDonal},
    {"Twinckle_LittleStar", SceneManager::OnTwinckle_LittleStar},
    {"Joney_Joney", SceneManager::OnJoney_Joney},

    // Creative play
    {"PlayArea_Fruit", SceneManager::OnPlayArea_Fruit},
    {"MainMenu", SceneManager::OnMainMenu},
    {"PlayArea", SceneManager::OnPlayArea},
};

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
