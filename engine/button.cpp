/*
 * Turns touches into taps by remembering the id of the touch that pressed the button and following
 * it until it ends.
 */
#include "engine/button.h"

#include "engine/scroll_view.h"

namespace tamblo {

Button::Button(const std::string& picture, std::function<void()> onTap)
    : Sprite(picture), onTap_(std::move(onTap)) {
    touchListener().onTouches = [this](TouchPhase phase, std::span<const Touch> touches) {
        for (const Touch& touch : touches) follow(phase, touch);
    };
}

void Button::follow(TouchPhase phase, const Touch& touch) {
    // A second finger that begins here takes over the press, and lifting the first then does
    // nothing.
    if (phase == TouchPhase::Began && showsAt(touch.location)) {
        pressedBy_ = touch.id;
        return;
    }
    if (pressedBy_ != touch.id) return;
    // A move off the picture keeps the press, but a drag of a scroll view above ends it for good.
    if (phase == TouchPhase::Moved && !isBeingScrolled()) return;

    pressedBy_.reset();
    if (phase == TouchPhase::Ended && showsAt(touch.location) && !isBeingScrolled()) onTap_();
}

bool Button::isBeingScrolled() const {
    for (const Node* above = parent(); above; above = above->parent()) {
        const auto* view = dynamic_cast<const ScrollView*>(above);
        if (view && view->isDragging()) return true;
    }
    return false;
}

}  // namespace tamblo
