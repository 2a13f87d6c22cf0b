// Five buttons stacked on one spot, of which four slide out in a row and fold back again.
#pragma once

#include <array>
#include <optional>

#include "engine/sprite.h"

namespace tamblo {

class ActivityScene;

class SettingsFanOut {
public:
    // From the base outwards.
    enum class Item { Settings, Home, Sound, Rate, Share };
    using Order = std::array<Item, 5>;
    static constexpr Order kFromTheBase{Item::Settings, Item::Home, Item::Sound, Item::Rate,
                                        Item::Share};

    // Adds the buttons to the scene, closed. The base and the step are in design units.
    SettingsFanOut(ActivityScene& scene, Vec2 base, Vec2 step);

    Sprite& button(Item item) const { return *buttons[static_cast<std::size_t>(item)]; }
    // The first button in that order whose box holds the point.
    std::optional<Item> itemAt(Vec2 point, const Order& order = kFromTheBase) const;
    // Opens the fan or closes it. The scene's touch is off while it moves.
    void openOrClose();

private:
    Vec2 station(int index) const;
    std::vector<Action> wayOut(int index) const;
    std::vector<Action> wayBack(int index) const;

    ActivityScene& owner;
    Vec2 fanOutBase;
    Vec2 fanOutStep;
    std::array<Sprite*, 5> buttons{};
    bool fanOutOpen = false;
};

}  // namespace tamblo
