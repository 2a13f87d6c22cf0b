// All that the toy phone shows and says: nine categories of nine items.
// Positions are in the phone's own coordinates. Categories and items are numbered from 1.
#pragma once

#include <array>
#include <span>

#include "engine/geometry.h"

namespace tamblo {

inline constexpr int kPhoneKeys = 9;

struct PhoneItem {
    const char* icon;
    // On the display.
    const char* picture;
    Vec2 position;
    float scale;
    // Its name; or, for a thing that makes a sound, that sound, with the name in `voice`.
    const char* effect;
    const char* voice = nullptr;
    // Where a tap on the display has a sound of its own.
    const char* displayTap = nullptr;
};

struct PhoneCategory {
    // The item that stands for the category, in the menu and when the category opens.
    struct Cover {
        int item;
        Vec2 position;
        float scale = 1;
        // Where the menu has a picture of its own.
        const char* inMenu = nullptr;
    };
    // The item on each key, row by row from the top left.
    using Arrangement = std::array<int, kPhoneKeys>;

    const PhoneItem& item(int number) const { return items[number - 1]; }
    const PhoneItem& coverItem() const { return item(cover.item); }
    const char* menuPicture() const { return cover.inMenu ? cover.inMenu : coverItem().picture; }
    const char* displayTapSound(int number) const;

    std::span<const PhoneItem, kPhoneKeys> items;
    Arrangement arrangement;
    Cover cover;
    bool displayTapPlaysVoice = false;
};

// Null for any number but 1 to 9.
const PhoneCategory* phoneCategory(int number);

}  // namespace tamblo
