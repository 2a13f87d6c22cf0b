// A picture that answers a touch which begins and ends on it, and a menu of such pictures.
#pragma once

#include <optional>

#include "engine/sprite.h"

namespace tamblo {

class Button : public Sprite {
public:
    Button(const std::string& picture, std::function<void()> onTap);
    static std::shared_ptr<Button> create(const std::string& picture, std::function<void()> onTap) {
        return std::make_shared<Button>(picture, std::move(onTap));
    }

private:
    void follow(TouchPhase phase, const Touch& touch);
    bool isBeingScrolled() const;

    std::function<void()> onTap_;
    std::optional<int> pressedBy_;
};

class Menu : public Node {
public:
    static std::shared_ptr<Menu> create() { return std::make_shared<Menu>(); }

    Button* addItem(const std::string& picture, Vec2 position, std::function<void()> onTap) {
        return addChild(Button::create(picture, std::move(onTap)), position);
    }
};

}  // namespace tamblo
