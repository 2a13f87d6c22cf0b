/*
 * Gives the activities their shared lettering, marks and way back to the menu. A tap goes first to
 * the back button, and only one that the button does not use reaches the activity's onTap.
 */
#include "activities/world_around_me/around_me_activity.h"

#include "app/navigation.h"

namespace tamblo {

std::shared_ptr<Label> AroundMeActivity::makeLabel(std::string text, Color color, int size) {
    return Label::create(std::move(text), {"Arial-RoundedExtraBold.ttf", size}, color);
}

void AroundMeActivity::addTick(Node& picture) {
    picture.addSprite("checkmark.png", picture.contentSize().centre());
}

void AroundMeActivity::crossOut(Node& picture, const Action& afterwards) {
    picture.addSprite("Wrongcheckmark.png", picture.contentSize().centre());
    // The swing and afterwards run one after the other on the picture, while the sound starts at
    // once.
    picture.runAction(sequence(swing(0.25f, -10), afterwards));
    playSound("C_sound1.mp3");
}

void AroundMeActivity::handleTap() {
    if (!leaveByBackButton(SceneManager::OnLevel_Screen_around_me)) onTap();
}

void AroundMeActivity::onBackKey() { SceneManager::OnLevel_Screen_around_me(); }

}  // namespace tamblo
