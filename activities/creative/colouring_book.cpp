/*
 * Shows one page of the book and paints on it by laying a trail of tinted brush sprites under the
 * moving finger. Every tap goes through handleTap, which sets the tool, turns the page or saves.
 * The page and the pencil live in the globals Level_Index_Pic and Color_Index, so they survive
 * when turnPage opens the scene anew, while paintMode and the stamps start afresh. In setUp the
 * controls must be added before showPage, which moves a pencil and dims the arrows.
 */
#include "activities/creative/colouring_book.h"

#include <algorithm>

#include "app/globals.h"
#include "app/host_bridge.h"
#include "app/navigation.h"
#include "common/motions.h"
#include "engine/cached_group.h"
#include "engine/render_texture.h"

namespace tamblo {
namespace {

// The name picks the picture through artOf: the plain name for a pencil at rest, and the name with
// a 1 added for one just chosen.
struct Pencil {
    const char* name;
    float y;
    Color paint;
};

constexpr Pencil kPencils[] = {
    {"red", 475, {225, 35, 40}},   {"pink", 400, {223, 34, 219}}, {"yellow", 325, {229, 207, 49}},
    {"blue", 250, {68, 199, 236}}, {"green", 175, {34, 223, 37}}, {"purple", 100, {162, 77, 241}},
};
// It lies outside 1 to 6, so isPencilChosen turns false and no tapped pencil can match it.
constexpr int kNoPencil = 100000;
constexpr float kPencilRestX = 160;
constexpr float kPencilOutX = 172;

constexpr int kPageCount = 13;
// The eraser paints too, in the paper's own colour.
constexpr Color kPaper{244, 241, 239};
// In design units, which is why isInPaintArea divides the touch by the window's scale before
// testing.
constexpr Rect kPaintArea{{480, 80}, {425, 410}};

constexpr const char* kToolSound = "10 - tools selcet.mp3";
// The host looks for the picture under this name.
constexpr const char* kSavedPicture = "screeshot.png";

// An arrow that leads to no page is dimmed.
constexpr int kDimmedArrowOpacity = 150;

// Must hold before Color_Index - 1 is used as an index, since the global can also be kNoPencil or
// some other value outside the table.
bool isPencilChosen() { return Color_Index >= 1 && Color_Index <= std::ssize(kPencils); }

std::string artOf(const std::string& name) { return "Coloring_Screen_" + name + ".png"; }

}  // namespace

void PlayArea_Fruit::setUp() {
    // The line art is numbered from 1 to 13. A page of 0 would open as 1, and 20 as 13.
    Level_Index_Pic = std::clamp(Level_Index_Pic, 1, kPageCount);
    addBackground(artOf("colorbook_bg"));
    paperFrame = placeInProportion(artOf("frame"), {710, 295});
    addControls();
    paintStamps = addChild(CachedGroup::create(winSize));
    showPage();

    InterfaceJNI::BannerShow_Header();
    InterfaceJNI::ImagePermission();
}

Sprite* PlayArea_Fruit::placeInProportion(const std::string& picture, Vec2 design, int z,
                                          float scale) {
    Sprite* sprite = placeSprite(picture, design, z, scale);
    // This replaces the position that placeSprite gave; the picture, layer and scale stay.
    sprite->setPosition(inWindowCentred(design));
    return sprite;
}

void PlayArea_Fruit::addControls() {
    // Records the sprite among the controls and passes it on, so that one expression can both
    // register and store it. A new button that skips this would appear in saved pictures.
    const auto control = [this](Sprite* sprite) { return controls.emplace_back(sprite); };
    control(placeSprite(artOf("colorpencil_frame"), {132, 290}));
    // Pushed in table order, because pencils[i] and kPencils[i] must be the same pencil.
    for (const Pencil& pencil : kPencils)
        pencils.push_back(control(placeSprite(artOf(pencil.name), {kPencilRestX, pencil.y})));
    control(placeSprite(artOf("button_frame"), {60, 293}));
    control(addBannerStrip("AddPannel.png", 990000));

    homeTool = control(placeSprite(artOf("home_button"), {60, 465}));
    refreshTool = control(placeSprite(artOf("refresh_button"), {60, 350}));
    eraserTool = control(placeSprite(artOf("eraser_button"), {60, 235}));
    saveTool = control(placeSprite(artOf("share_button"), {60, 120}));
    previousArrow = control(placeInProportion(artOf("next_button_2"), {385, 280}));
    previousArrow->setFlippedX(true);
    nextArrow = control(placeInProportion(artOf("next_button_2"), {1035, 280}));
}

void PlayArea_Fruit::showPage() {
    // A pencil chosen on an earlier page is put out at once, without the slide. It can paint
    // straight away, as paintMode starts as Pencil.
    if (isPencilChosen()) {
        const int chosen = Color_Index - 1;
        pencils[chosen]->setPosition(inWindow({kPencilOutX, kPencils[chosen].y}));
    }
    addOutlines();
    if (!canTurn(-1)) previousArrow->setOpacity(kDimmedArrowOpacity);
    if (!canTurn(1)) nextArrow->setOpacity(kDimmedArrowOpacity);
}

// The outlines lie above the paint, so no scribble can hide them.
void PlayArea_Fruit::addOutlines() {
    placeInProportion(numbered("Fruit_Line_%d.png", Level_Index_Pic), {690, 280}, 50, 0.57f);
}

void PlayArea_Fruit::handleTap() {
    if (isTouched(saveTool)) {
        playSound(kToolSound);
        savePicture();
    } else if (isTouched(homeTool)) {
        playSound("next.mp3");
        SceneManager::OnLevelScreenScrollView();
        InterfaceJNI::BannerHide();
    } else if (isTouched(eraserTool)) {
        playSound(kToolSound);
        // Color_Index keeps its value, so the next page opens with the same pencil out.
        paintMode = PaintMode::Eraser;
    } else if (isTouched(refreshTool)) {
        // Turning by no pages opens the same page again, without its paint.
        turnPage(0);
    } else if (canTurn(1) && isTouched(nextArrow)) {
        // The range is tested first, so a dimmed arrow does not respond.
        turnPage(1);
    } else if (canTurn(-1) && isTouched(previousArrow)) {
        turnPage(-1);
    } else {
        for (int number = 1; number <= std::ssize(pencils); ++number) {
            if (isTouched(pencils[number - 1])) return tapPencil(number);
        }
    }
}

bool PlayArea_Fruit::canTurn(int pages) const {
    const int page = Level_Index_Pic + pages;
    return page >= 1 && page <= kPageCount;
}

void PlayArea_Fruit::turnPage(int pages) {
    playSound(kToolSound);
    // Set before the scene is opened, as the new page reads it in setUp.
    Level_Index_Pic += pages;
    SceneManager::OnPlayArea_Fruit();
}

void PlayArea_Fruit::putPencilsBack() {
    for (std::size_t i = 0; i < pencils.size(); ++i) {
        pencils[i]->setPicture(artOf(kPencils[i].name));
        pencils[i]->setPosition(inWindow({kPencilRestX, kPencils[i].y}));
    }
}

void PlayArea_Fruit::tapPencil(int number) {
    playSound("BtnSound.mp3");
    putPencilsBack();
    // A tap on the chosen pencil puts it away. putPencilsBack has already returned it to its
    // place, so only the state is left to clear.
    if (number == Color_Index) {
        Color_Index = kNoPencil;
        paintMode = PaintMode::Nothing;
        return;
    }

    Color_Index = number;
    paintMode = PaintMode::Pencil;
    const Pencil& pencil = kPencils[number - 1];
    Sprite* sprite = pencils[number - 1];
    sprite->setPicture(artOf(std::string(pencil.name) + "1"));
    // Touch stays off for the 0.2 seconds of the slide, so that no second tap can put the pencils
    // back while this one is still moving. The sequence must therefore end with touchOn.
    setTouchEnabled(false);
    sprite->runAction(sequence(moveTo(0.2f, inWindow({kPencilOutX, pencil.y})), touchOn()));
}

// A stamp for each pixel of the way, from where the finger is back to where it was.
void PlayArea_Fruit::onTouchesMoved(const Touch& touch) {
    if (paintMode == PaintMode::Nothing || !isInPaintArea(touch.location)) return;
    const float distance = (touch.previousLocation - touch.location).length();
    // A move of 2.5 pixels lays three stamps, at 0, 1 and 2 pixels from the finger. A move of no
    // length skips the loop, and with it the division by zero.
    for (float way = 0; way < distance; ++way) {
        const Vec2 point = lerp(touch.location, touch.previousLocation, way / distance);
        Sprite* stamp = paintStamps->addSprite("brush.png", point);
        stamp->setScale(0.7f * scaleMin);
        stamp->setColor(paintColour());
    }
}

bool PlayArea_Fruit::isInPaintArea(Vec2 point) const {
    // The rectangle is tested in design units, but the frame's box with the point as it came, in
    // window units. Both must contain it.
    return kPaintArea.contains({point.x / scaleX, point.y / scaleY}) &&
           paperFrame->boxContains(point);
}

Color PlayArea_Fruit::paintColour() const {
    // Tested first, since Color_Index may still name a pencil while the eraser is in use.
    if (paintMode == PaintMode::Eraser) return kPaper;
    // A page that opened with no pencil chosen is painted with the brush as it is.
    return isPencilChosen() ? kPencils[Color_Index - 1].paint : kWhite;
}

void PlayArea_Fruit::savePicture() {
    RenderTexture picture(winSize);
    // The controls are hidden just for the rendering. Showing them all again is right only as long
    // as no control is meant to be hidden at other times.
    for (Sprite* control : controls) control->setVisible(false);
    picture.render(*parent());
    for (Sprite* control : controls) control->setVisible(true);
    picture.saveToFile(kSavedPicture, [this](bool saved) { saveToFileCallback(saved); });
}

// The no waits for the tap's own sound to end, so that the two do not blur into one.
void PlayArea_Fruit::saveToFileCallback(bool saved) {
    // The host is asked only once the file has been written. If either step fails, the tool makes
    // its sound and swings.
    if (saved && InterfaceJNI::Saveimage()) return;
    saveTool->runAction(sequence(delay(0.3f), sound("C_sound1.mp3"), swing(0.25f, -10)));
}

void PlayArea_Fruit::onBackKey() { goToHubAfterInterstitial(); }

}  // namespace tamblo
