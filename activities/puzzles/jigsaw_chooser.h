// Where the child picks a jigsaw: first its size, on a board, then its picture, from a list.
#pragma once

#include <array>

#include "common/activity_scene.h"

namespace tamblo {

class ScrollView;

class Cnt_ChooseBunch final : public ActivityScene {
public:
    // What sets the four-piece jigsaws apart from the six-piece ones in the chooser.
    struct Kind;

private:
    // One size of jigsaw: its picture on the board, and the list that lies behind it.
    struct Choice {
        const Kind* kind = nullptr;
        Sprite* picture = nullptr;
        ScrollView* list = nullptr;
    };

    void setUp() override;
    void handleTap() override;
    void onBackKey() override;

    Vec2 shift() const;
    ScrollView* addList(const Kind& kind);
    void showFirstFace();
    void showBoard();
    void popInChoices();
    void showList(const Choice& chosen);
    void choose(const Choice& chosen);
    void scrollBackToStart();
    void onScrollViewAction(const Kind& kind, int icon);

    Sprite* board = nullptr;
    // The chooser shows either the board or one of the lists.
    bool isBoardShown = false;
    Sprite* settingsButton = nullptr;
    std::array<Choice, 2> choices;
};

}  // namespace tamblo
