/*
 * Builds the buttons from one table and keeps each sprite beside the function that opens its
 * scene. A tap goes to the back button first and then to the first picture touched. The back key
 * leads to the same place as the back button.
 */
#include "activities/world_around_me/menu.h"

#include "app/navigation.h"

namespace tamblo {
namespace {

struct Entry {
    const char* picture;
    Vec2 place;
    void (*open)();
};

// Two rows, at heights 400 and 170, with four columns 270 apart: 170, 440, 710 and 980. setUp
// makes a button for each line, so a new activity needs only a line here.
constexpr Entry kEntries[] = {
    {"Level_body_part.png", {170, 400}, SceneManager::OnBodyPartScene},
    {"Level_personal_care.png", {440, 400}, SceneManager::Onworld_around_me_BodyPart},
    {"Level_helper.png", {710, 400}, SceneManager::Onworld_around_me_helper},
    {"Level_monsoon.png", {980, 400}, SceneManager::Onworld_around_me_Monsoon},
    {"Level_animal_child.png", {170, 170}, SceneManager::Onworld_around_me_Animal_Child},
    {"Level_danger.png", {440, 170}, SceneManager::Onworld_around_me_DangerObj},
    {"Level_school obj.png", {710, 170}, SceneManager::OnChoose_Only_School_Ojbect},
    {"Level_wild_animal.png", {980, 170}, SceneManager::Onworld_around_me_wild_animal},
};

}  // namespace

void Level_Screen_around_me::setUp() {
    addBackground("aroundme_bg.png");
    for (const Entry& entry : kEntries)
        choices.push_back({placeSprite(entry.picture, entry.place, 100), entry.open});
    addBackButton();
}

void Level_Screen_around_me::handleTap() {
    if (leaveByBackButton(SceneManager::OnLevelScreenScrollView)) return;
    for (const Choice& choice : choices) {
        if (!isTouched(choice.button)) continue;
        playSound("next.mp3");
        // Returning at once ends the loop, so that one tap opens one scene at most.
        return choice.open();
    }
}

void Level_Screen_around_me::onBackKey() { SceneManager::OnLevelScreenScrollView(); }

}  // namespace tamblo
