// The toy phone's play scene, for the category in Level_Index: each key puts one item on the
// display and sounds it, and the item jumps when it is tapped.
#pragma once

#include "activities/creative/phone_frame.h"

namespace tamblo {

class PlayArea final : public PhoneFrame {
public:
    PlayArea();

private:
    void setUpPhone() override;
    void handleTap() override;
    void onBackKey() override;

    void introduceKeys();
    // Null without a category.
    const PhoneItem* currentItem() const;
    void chooseItem(int number);
    void sayItem(const PhoneItem& item);
    // The current item pops up on the display, in a burst of stars.
    void popUpItem();
    // A tap on the display.
    void bounceItem();
    void backToMenu();

    // Null if Level_Index is no category. The keys then show the animals and say nothing.
    const PhoneCategory* const category;
    // By item, wherever they stand.
    Keys itemIcons{};
    // The item on the display, from 1.
    int itemIndex = 0;
};

}  // namespace tamblo
