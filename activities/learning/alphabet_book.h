// The alphabet book: a page for each letter, which shows and says "A for Apple". Two arrows turn
// the pages; the page on show is Level_Index.
#pragma once

#include "activities/learning/alphabet_pages.h"
#include "common/activity_scene.h"

namespace tamblo {

class Learn_Part1 : public ActivityScene {
private:
    void setUp() override;
    Label* addWords(const std::string& text, int size, Vec2 design, Color color);

    void handleTap() override;
    void onBackKey() override;
    void pressSoundButton();
    void turnPage(int step);

    // Shows the page of Level_Index. Touch is off until it has been read out.
    void showPage();
    void turnBackground();
    void loadPage(const AlphabetPage& page);
    void bringPageIn(const AlphabetPage& page);

    Sprite* lowerBackground = nullptr;
    // Carries the last page's background away.
    Sprite* upperBackground = nullptr;
    Sprite* nextButton = nullptr;
    Sprite* previousButton = nullptr;
    Sprite* pictureSprite = nullptr;
    Sprite* capitalLetter = nullptr;
    Sprite* smallLetter = nullptr;
    Label* forLabel = nullptr;
    Label* wordLabel = nullptr;
    Label* nextLabel = nullptr;
    Label* previousLabel = nullptr;
    Sprite* soundButton = nullptr;
};

}  // namespace tamblo
