// The music corner's menu: seven icons that choose an instrument, and one that leads to the rhymes.
#pragma once

#include "common/activity_scene.h"

namespace tamblo {

class Music_Intrument_LevelScreen final : public ActivityScene {
private:
    void setUp() override;
    void handleTap() override;
    void onBackKey() override;

    void pressButton(const std::string& click, void (*act)());

    Sprite* rateButton = nullptr;
    Sprite* moreGamesButton = nullptr;
    std::vector<Sprite*> icons;
};

}  // namespace tamblo
