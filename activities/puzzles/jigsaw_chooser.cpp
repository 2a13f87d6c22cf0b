#include "activities/puzzles/jigsaw_chooser.h"

#include <span>

#include "activities/puzzles/jigsaw_sets.h"
#include "app/globals.h"
#include "app/navigation.h"
#include "engine/button.h"
#include "engine/scroll_view.h"

namespace tamblo {

struct Cnt_ChooseBunch::Kind {
    const JigsawSet& set;
    Vec2 placeOnBoard;
    // The setting that says that this list has once shown how it scrolls.
    const char* demonstratedKey;
    float endMargin;
    // Where the list stands, in window units, for each three puzzles.
    std::span<const float> pages;
};

namespace {

constexpr int kPuzzlesPerPage = 3;
constexpr float kFourPiecePages[] = {-100, -2050, -4100, -6150};
constexpr float kSixPiecePages[] = {-250, -2450, -4900};

constexpr Cnt_ChooseBunch::Kind kKinds[] = {
    {kFourPieceSet, {200, 230}, "Load_4", 50, kFourPiecePages},
    {kSixPieceSet, {570, 230}, "Load_6", 0, kSixPiecePages},
};

constexpr const char* kHasReturnedKey = "AfterComeLevel";

// In window units, whatever the window's size.
constexpr float kFirstIconX = 450;
constexpr float kIconGap = 50;

// True the first time it is asked about a setting, in all runs of the game.
bool isFirstTime(const char* key) {
    if (settings().getInteger(key) != 0) return false;
    settings().setInteger(key, 1);
    return true;
}

}  // namespace

void Cnt_ChooseBunch::setUp() {
    addBackground("Shape_BG.png");
    board = placeSprite("Puzzle_borad.png", kDesignCentre, 100);
    settingsButton = placeSprite("BT_setting.png", {1086, 590}, 0, 0.75f);
    settingsButton->setVisible(false);
    addBackButton();
    for (Node* shifted : {board, backButton}) shifted->setPosition(shifted->position() + shift());

    for (std::size_t i = 0; i < choices.size(); ++i) {
        const Kind& kind = kKinds[i];
        const std::string picture =
            numbered("Puzzle_%dx%d_p.png", kind.set.size(), kind.set.size());
        choices[i] = {&kind, board->addSprite(picture, kind.placeOnBoard, 100), addList(kind)};
    }
    showFirstFace();
}

// Tablets have things a little to the right and lower down. The background stays where it fills the
// window, and the settings button where it can be reached.
Vec2 Cnt_ChooseBunch::shift() const {
    const auto isTabletSide = [](float side) { return side == 1024 || side == 2048; };
    return isTabletSide(winSize.width) || isTabletSide(winSize.height) ? Vec2{100, -70} : Vec2{};
}

ScrollView* Cnt_ChooseBunch::addList(const Kind& kind) {
    const Size view{winSize.width, static_cast<float>(0.8 * winSize.height)};
    std::vector<std::shared_ptr<Button>> icons;
    float widths = 0;
    for (int index = 0; index < kind.set.puzzleCount; ++index) {
        auto icon = Button::create(numbered("Level_Icon_%d_%d.png", kind.set.size(), index + 1),
                                   [this, &kind, index] { onScrollViewAction(kind, index); });
        const float width = icon->contentSize().width;
        const float x = icons.empty() ? kFirstIconX : icons.back()->position().x + width + kIconGap;
        icon->setPosition({x, view.height / 2});
        icon->setScale(0.75f * scaleMin);
        widths += width;
        icons.push_back(std::move(icon));
    }

    const Size content{icons.front()->contentSize().width + widths + kind.endMargin, view.height};
    ScrollView* list = addChild(ScrollView::create(ScrollView::Axis::Horizontal, view, content),
                                inWindow({10, 20}) + shift());
    list->setBounces(true);
    for (auto& icon : icons) list->inner().addChild(std::move(icon));
    return list;
}

void Cnt_ChooseBunch::showFirstFace() {
    showBoard();
    if (Puzzle_4_6_Back == 1) return;
    if (isFirstTime(kHasReturnedKey)) return popInChoices();

    const Choice& played = Puzzle_Index == kFourPieceSet.size() ? choices[0] : choices[1];
    showList(played);
    if (Level_Index >= 1 && Level_Index <= played.kind->set.puzzleCount)
        played.list->setInnerPosition({played.kind->pages[(Level_Index - 1) / kPuzzlesPerPage], 0});
}

void Cnt_ChooseBunch::showBoard() {
    isBoardShown = true;
    board->setVisible(true);
    for (const Choice& choice : choices) choice.list->setVisible(false);
}

void Cnt_ChooseBunch::popInChoices() {
    for (const Choice& choice : choices) {
        choice.picture->setScale(0);
        choice.picture->runAction(sequence(scaleTo(0.15f, 1), pulse(0.15f, 0.9f, 1)));
    }
}

void Cnt_ChooseBunch::showList(const Choice& chosen) {
    for (const Choice& choice : choices) choice.list->setVisible(&choice == &chosen);
    settingsButton->setVisible(true);
    isBoardShown = false;
    board->setVisible(false);
}

void Cnt_ChooseBunch::handleTap() {
    if (leaveByBackButton(SceneManager::OnLevelScreenScrollView)) return;
    if (isBoardShown) {
        for (const Choice& choice : choices) {
            if (isTouched(choice.picture)) return choose(choice);
        }
    } else if (isTouched(settingsButton)) {
        playSound("10 - tools selcet.mp3");
        showBoard();
        popInChoices();
    }
}

void Cnt_ChooseBunch::choose(const Choice& chosen) {
    playSound("next.mp3");
    showList(chosen);
    if (!isFirstTime(chosen.kind->demonstratedKey)) return;

    // The list runs past once from its far end, to show that there is more than fits the screen.
    Puzzle_Index = chosen.kind->set.size();
    chosen.list->scrollTo(ScrollView::Edge::End, 0.01f, ScrollView::Pace::Even);
    runAction(sequence(delay(0.15f), call([this] { scrollBackToStart(); })));
}

void Cnt_ChooseBunch::scrollBackToStart() {
    for (const Choice& choice : choices) {
        if (choice.kind->set.size() == Puzzle_Index)
            choice.list->scrollTo(ScrollView::Edge::Start, 1.5f, ScrollView::Pace::SlowingDown);
    }
}

void Cnt_ChooseBunch::onScrollViewAction(const Kind& kind, int icon) {
    Puzzle_Index = kind.set.size();
    // The jigsaw opens on the puzzle after this number, which is the one that the icon shows.
    Level_Index = icon;
    SceneManager::OnPuzzle_4_6_Screen();
}

void Cnt_ChooseBunch::onBackKey() { SceneManager::OnLevelScreenScrollView(); }

}  // namespace tamblo
