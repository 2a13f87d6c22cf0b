#include "activities/learning/parachute_popup.h"

#include "app/navigation.h"
#include "engine/button.h"

namespace tamblo {
namespace {

struct Star {
    Vec2 place;
    float degrees;
};
constexpr Star kStars[] = {{{166, 179}, -38}, {{258, 230}, 0}, {{350, 172}, 39}};
// When each star turns gold, from the left. A won game earns two of the three.
constexpr float kGoldStarDelays[] = {0.5f, 0.9f};

void leave(const std::string& sound, void (*navigate)()) {
    audio().stopAllEffects();
    audio().playEffect(sound);
    navigate();
}

void HomePopup() { leave("next.mp3", SceneManager::OnLevelScreenScrollView); }
void Restart() { leave("10 - tools selcet.mp3", SceneManager::OnParashoot); }
void goNext() { leave("next.mp3", SceneManager::OnParashoot); }

Action playing(const char* sound) {
    return call([sound] { audio().playEffect(sound); });
}

Action swellAfter(float seconds) { return sequence(delay(seconds), pulse(0.35f, 1.2f, 1)); }

}  // namespace

ParachutePopup::ParachutePopup(const ActivityScene& scene, Ending ending) {
    Sprite* dim = addSprite("BG_CompleteQuestion.png", scene.winSize.centre());
    dim->setScale(scene.scaleX, scene.scaleY);
    dim->setOpacity(0);
    dim->runAction(fadeTo(0.5f, 255));

    board = addSprite("Level_Alert_Task.png", scene.GetPositionMin({568, 375}));
    board->setScale(0);
    Sprite* circle = board->addSprite("PopupCircle.png", {255, 150}, -1);
    circle->setScale(0.7f);
    circle->runAction(repeatForever(rotateBy(5, 360)));

    if (ending == Ending::TimeOut) {
        GameOverPopup(scene.scaleMin);
    } else {
        LevelCmpltPopup(scene.scaleMin);
    }
}

void ParachutePopup::GameOverPopup(float scale) {
    board->runAction(sequence(scaleTo(0.5f, 1.3f * scale), scaleTo(0.25f, 1.1f * scale)));
    board->addSprite("time_out.png", {255, 72})->runAction(swellAfter(0.75f));
    const Action rock = sequence(rotateTo(0.5f, -10), rotateTo(0.5f, 10));
    board->addSprite("Level_timer.png", {251, 208})
        ->runAction(sequence(swellAfter(1.45f), repeat(9, rock), rotateTo(0.5f, 0)));

    Menu* menu = board->addChild(Menu::create());
    menu->addItem("homeBtn.png", {190, -25}, HomePopup);
    menu->addItem("refreshBtn.png", {310, -25}, Restart);
}

void ParachutePopup::LevelCmpltPopup(float scale) {
    runAction(playing(kCheer));
    board->runAction(scaleTo(0.5f, 1.1f * scale));
    board->addSprite("level_complete.png", {255, 100})->runAction(swellAfter(0.75f));
    addStars();

    Menu* menu = board->addChild(Menu::create());
    menu->addItem("homeBtn.png", {150, -35}, HomePopup);
    menu->addItem("refreshBtn.png", {250, -15}, Restart);
    menu->addItem("nextBtn.png", {350, -35}, goNext);
}

void ParachutePopup::addStars() {
    for (std::size_t index = 0; index < std::size(kStars); ++index) {
        const Star& star = kStars[index];
        board->addSprite("blank_star.png", star.place, 1)->setRotation(star.degrees);
        Sprite* gold = board->addSprite("Level_star.png", star.place, 2);
        gold->setRotation(star.degrees);
        gold->setScale(0);
        if (index < std::size(kGoldStarDelays)) {
            gold->runAction(sequence(delay(kGoldStarDelays[index]), playing("Level_Finish.mp3"),
                                     scaleTo(0.25f, 1)));
        }
    }
}

}  // namespace tamblo
