#include "activities/music/instruments/tone_buttons.h"

namespace tamblo {

void ToneButtons::add(Node& body, const ToneButton& button) {
    buttons_.emplace_back(&button, body.addSprite(button.picture, button.place));
}

std::vector<const ToneButton*> ToneButtons::under(Vec2 point) const {
    std::vector<const ToneButton*> found;
    for (const auto& [button, sprite] : buttons_) {
        if (sprite->boxContains(point)) found.push_back(button);
    }
    return found;
}

void ToneButtons::toggle(const ToneButton& button) {
    lit_ = isLit(button) ? nullptr : &button;
    for (const auto& [each, sprite] : buttons_) {
        sprite->setPicture(isLit(*each) ? each->litPicture : each->picture);
    }
}

}  // namespace tamblo
