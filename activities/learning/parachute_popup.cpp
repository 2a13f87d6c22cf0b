/*
 * Builds a board that grows from nothing over a dimming screen, filled for one of two endings. The
 * constructor makes what both endings share, and then one of two methods adds the title, the menu
 * and the timed actions. Each sprite runs its own action, so only the delays keep them in step.
 * The button callbacks refer to the scene, which has to outlive the board.
 */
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

// Where a button leads, and the sound that it plays after stopping the others.
struct Way {
    const char* sound;
    void (*navigate)();
};
constexpr Way kHomePopup{"next.mp3", SceneManager::OnLevelScreenScrollView};
constexpr Way kRestart{"10 - tools selcet.mp3", SceneManager::OnParashoot};
// Leads to the same place as kRestart; only the sound differs.
constexpr Way kGoNext{"next.mp3", SceneManager::OnParashoot};

// The way is captured by copy, because the parameter is gone by the time the button is pressed.
// The scene is captured by reference.
std::function<void()> leaving(ActivityScene& scene, Way way) {
    return [&scene, way] {
        scene.interruptWith(way.sound);
        way.navigate();
    };
}

Action swellAfter(float seconds) { return sequence(delay(seconds), pulse(0.35f, 1.2f, 1)); }

}  // namespace

ParachutePopup::ParachutePopup(ActivityScene& owner, Ending ending) : scene(owner) {
    Sprite* dim = addSprite("BG_CompleteQuestion.png", scene.winSize.centre());
    dim->setScale(scene.scaleX, scene.scaleY);
    dim->setOpacity(0);
    dim->runAction(fadeTo(0.5f, 255));

    board = addSprite("Level_Alert_Task.png", scene.inWindow({568, 375}));
    board->setScale(0);
    Sprite* circle = board->addSprite("PopupCircle.png", {255, 150}, -1);
    circle->setScale(0.7f);
    circle->runAction(repeatForever(rotateBy(5, 360)));

    if (ending == Ending::TimeOut) {
        showTimeOut();
    } else {
        showLevelComplete();
    }
}

void ParachutePopup::showTimeOut() {
    const float scale = scene.scaleMin;
    board->runAction(sequence(scaleTo(0.5f, 1.3f * scale), scaleTo(0.25f, 1.1f * scale)));
    // The board takes 0.5 + 0.25 = 0.75 seconds to settle, and the title starts to swell just
    // then.
    board->addSprite("time_out.png", {255, 72})->runAction(swellAfter(0.75f));
    // One rock takes a second, so the timer tilts to and fro for nine seconds before the last turn
    // sets it upright.
    const Action rock = sequence(rotateTo(0.5f, -10), rotateTo(0.5f, 10));
    board->addSprite("Level_timer.png", {251, 208})
        ->runAction(sequence(swellAfter(1.45f), repeat(9, rock), rotateTo(0.5f, 0)));

    Menu* menu = board->addChild(Menu::create());
    menu->addItem("homeBtn.png", {190, -25}, leaving(scene, kHomePopup));
    menu->addItem("refreshBtn.png", {310, -25}, leaving(scene, kRestart));
}

void ParachutePopup::showLevelComplete() {
    const float scale = scene.scaleMin;
    runAction(scene.sound(kCheer));
    board->runAction(scaleTo(0.5f, 1.1f * scale));
    board->addSprite("level_complete.png", {255, 100})->runAction(swellAfter(0.75f));
    addStars();

    Menu* menu = board->addChild(Menu::create());
    menu->addItem("homeBtn.png", {150, -35}, leaving(scene, kHomePopup));
    menu->addItem("refreshBtn.png", {250, -15}, leaving(scene, kRestart));
    menu->addItem("nextBtn.png", {350, -35}, leaving(scene, kGoNext));
}

void ParachutePopup::addStars() {
    for (std::size_t index = 0; index < std::size(kStars); ++index) {
        const Star& star = kStars[index];
        board->addSprite("blank_star.png", star.place, 1)->setRotation(star.degrees);
        Sprite* gold = board->addSprite("Level_star.png", star.place, 2);
        gold->setRotation(star.degrees);
        gold->setScale(0);
        // The gold star with index 2 has no entry in the delay table, so it stays at scale 0 and
        // its blank star shows.
        if (index < std::size(kGoldStarDelays)) {
            gold->runAction(sequence(delay(kGoldStarDelays[index]), scene.sound("Level_Finish.mp3"),
                                     scaleTo(0.25f, 1)));
        }
    }
}

}  // namespace tamblo
