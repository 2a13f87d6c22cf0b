/*
 * Places the buttons on one spot and moves all but the first by action sequences. openOrClose
 * flips the state and asks wayOut or wayBack for each button's path, and both go through the
 * points that station gives. Touch goes off before anything moves.
 */
#include "common/settings_fan_out.h"

#include "common/activity_scene.h"

namespace tamblo {
namespace {

// The order must match the enum Item, whose values index the buttons filled from this list.
constexpr const char* kPictures[] = {
    "Menu_Button_settings_button.png",  "Menu_Button_menu_button.png",
    "Menu_Button_settings_soundon.png", "Menu_Button_refresh_button.png",
    "Menu_Button_share_button.png",
};
constexpr int kOutermost = std::size(kPictures) - 1;
constexpr float kHopSeconds = 0.3f;

}  // namespace

SettingsFanOut::SettingsFanOut(ActivityScene& scene, Vec2 base, Vec2 step)
    : owner(scene), fanOutBase(base), fanOutStep(step) {
    for (int i = 0; i <= kOutermost; ++i)
        buttons[i] = scene.placeSprite(kPictures[i], base, i == 0 ? 1001 : 1000);
    showSoundSetting(button(Item::Sound));
}

std::optional<SettingsFanOut::Item> SettingsFanOut::itemAt(Vec2 point, const Order& order) const {
    for (const Item item : order) {
        if (button(item).boxContains(point)) return item;
    }
    return std::nullopt;
}

void SettingsFanOut::openOrClose() {
    owner.setTouchEnabled(false);
    fanOutOpen = !fanOutOpen;
    if (fanOutOpen)
        button(Item::Settings).runAction(pulse(0.15f, 0.85f * owner.scaleMin, owner.scaleMin));

    for (int i = 1; i <= kOutermost; ++i) {
        std::vector<Action> way = fanOutOpen ? wayOut(i) : wayBack(i);
        // The outermost button takes longest on the way out, 4 hops or 1.2 s, and no button ends
        // later on the way back, so touch returns with its last step.
        if (i == kOutermost) way.push_back(owner.touchOn());
        buttons[i]->runAction(sequence(way));
    }
}

Vec2 SettingsFanOut::station(int index) const {
    return owner.inWindow(fanOutBase + fanOutStep * static_cast<float>(index));
}

std::vector<Action> SettingsFanOut::wayOut(int index) const {
    std::vector<Action> way;
    for (int i = 1; i <= index; ++i) way.push_back(moveTo(kHopSeconds, station(i)));
    return way;
}

// Each button waits for the one outside it, so the fan folds up from its tip.
std::vector<Action> SettingsFanOut::wayBack(int index) const {
    std::vector<Action> way{delay(kHopSeconds * static_cast<float>(kOutermost - index))};
    // The first move leads to where the open button already stands, so it is one more hop of
    // waiting. Button 2 waits 0.6 s, rests until 0.9 s, and reaches the base at 1.5 s together
    // with the others.
    for (int i = index; i >= 0; --i) way.push_back(moveTo(kHopSeconds, station(i)));
    return way;
}

}  // namespace tamblo
