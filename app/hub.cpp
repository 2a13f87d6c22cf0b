#include "app/hub.h"

#include "app/globals.h"
#include "app/host_bridge.h"
#include "app/navigation.h"
#include "engine/button.h"
#include "engine/scroll_view.h"

namespace tamblo {
namespace {

// The values of Scroll_Index_Level.
enum Half { kAsBefore = 0, kUpperHalf = 1, kLowerHalf = 2 };

struct Icon {
    Half halfOnReturn;
    void (*open)();
};

void openJigsaws() {
    Puzzle_4_6_Back = 1;
    SceneManager::OnCnt_ChooseBunch();
}

// Icon 1 stands at the bottom right. They go on leftwards, three to a row, and then upwards.
constexpr Icon kIcons[] = {
    {kLowerHalf, SceneManager::OnLevel_Screen_around_me},       // 1 world around me
    {kLowerHalf, SceneManager::OnHungry_Cat},                   // 2 number fishing
    {kLowerHalf, SceneManager::OnVehiclePuzzleScreen},          // 3 vehicle puzzle
    {kLowerHalf, SceneManager::OnTapping_Number},               // 4 number balloons
    {kLowerHalf, SceneManager::OnParashoot},                    // 5 parachutes
    {kLowerHalf, SceneManager::OnTapping_Object},               // 6 letter balloons
    {kAsBefore, SceneManager::OnLearn_Part1},                   // 7 alphabet book
    {kUpperHalf, SceneManager::OnPlayArea_Fruit},               // 8 colouring book
    {kUpperHalf, openJigsaws},                                  // 9 jigsaws
    {kUpperHalf, SceneManager::OnOldmacDonal},                  // 10 nursery rhymes
    {kUpperHalf, SceneManager::OnMusic_Intrument_LevelScreen},  // 11 instruments
    {kUpperHalf, SceneManager::OnMainMenu},                     // 12 toy phone
};

Vec2 placeOf(int icon) {
    const int column = (icon - 1) % 3;
    const int row = (icon - 1) / 3;
    return {868 - 300.0f * static_cast<float>(column), 180 + 300.0f * static_cast<float>(row)};
}

void showFirstOrRememberedHalf(ScrollView& list) {
    if (settings().getInteger(LevelScreenScrollView::kShownSinceLaunchKey) == 0) {
        settings().setInteger(LevelScreenScrollView::kShownSinceLaunchKey, 1);
        list.jumpTo(ScrollView::Edge::End);
        list.scrollTo(ScrollView::Edge::Start, 3, ScrollView::Pace::SlowingDown);
    } else if (Scroll_Index_Level == kLowerHalf) {
        list.setInnerPosition({0, 0});
    } else if (Scroll_Index_Level == kUpperHalf) {
        list.setInnerPosition({0, -600});
    }
}

}  // namespace

void LevelScreenScrollView::setUp() {
    // The list hangs on the background, so it is stretched with it and measured in design units.
    Sprite* background = addBackground("Level_Screen_Background.png", 1000);
    ScrollView* list = background->addChild(
        ScrollView::create(ScrollView::Axis::Vertical, {1100, 600}, {1000, 1220}));
    addIcons(*list);
    showFirstOrRememberedHalf(*list);

    InterfaceJNI::BannerHide();
    playMainMusicIfWanted();
}

void LevelScreenScrollView::addIcons(ScrollView& list) {
    // The list is stretched with the background, which this undoes: on every shape of window an
    // icon keeps its own, at the size that the smaller of the two stretches gives.
    const Vec2 scale{1.25f * scaleMin / scaleX, 1.25f * scaleMin / scaleY};
    for (int icon = 1; icon <= std::ssize(kIcons); ++icon) {
        auto button = Button::create(numbered("Level_Screen_icon_%d.png", icon),
                                     [this, icon] { openIcon(icon); });
        button->setScale(scale.x, scale.y);
        list.inner().addChild(std::move(button), placeOf(icon));
    }
}

void LevelScreenScrollView::openIcon(int icon) {
    const Icon& tapped = kIcons[icon - 1];
    playSound("LevelIcon.mp3");
    if (tapped.halfOnReturn != kAsBefore) Scroll_Index_Level = tapped.halfOnReturn;
    tapped.open();
}

}  // namespace tamblo
