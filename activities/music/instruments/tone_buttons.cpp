/*
 * Pairs each button's table entry with its sprite, and tells the lit one by the entry's address,
 * not by its contents.
 */
#include "activities/music/instruments/tone_buttons.h"

namespace tamblo {

void ToneButtons::add(Node& body, const ToneButton& button) {
    buttons.emplace_back(&button, body.addSprite(button.picture, button.place));
}

std::vector<const ToneButton*> ToneButtons::under(Vec2 point) const {
    std::vector<const ToneButton*> found;
    for (const auto& [button, sprite] : buttons) {
        if (sprite->boxContains(point)) found.push_back(button);
    }
    return found;
}

void ToneButtons::toggle(const ToneButton& button) {
    // Settled before the loop, since isLit picks every picture by the new value.
    lit = isLit(button) ? nullptr : &button;
    for (const auto& [each, sprite] : buttons) {
        sprite->setPicture(isLit(*each) ? each->litPicture : each->picture);
    }
}

}  // namespace tamblo
