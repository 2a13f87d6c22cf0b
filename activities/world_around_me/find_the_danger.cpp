/*
 * Deals rounds of two harmless pictures and one dangerous one on the frame. dealRound chooses the
 * pictures first, then a layout, and hands over to present; tapping and judging are left to
 * TapQuiz.
 */
#include "activities/world_around_me/find_the_danger.h"

#include "app/host_bridge.h"

namespace tamblo {
namespace {

// The dangerous things come first, the harmless ones after them.
constexpr const char* kPictures = "danger_%d.png";
constexpr int kDangerCount = 12;
// The pictures are numbered straight through: 1 to 12 are dangerous, 13 to 30 harmless.
constexpr int kHarmlessCount = 18;
constexpr std::size_t kHarmlessInRound = 2;

// Where the three pictures stand, in frame units.
struct Layout {
    Vec2 firstSafe, secondSafe, danger;
};
constexpr Layout kLayouts[] = {
    {{205, 415}, {605, 415}, {405, 175}}, {{405, 175}, {205, 415}, {605, 415}},
    {{405, 175}, {605, 415}, {205, 415}}, {{205, 175}, {605, 175}, {405, 415}},
    {{405, 415}, {205, 175}, {605, 175}}, {{405, 435}, {605, 195}, {205, 195}},
};

}  // namespace

void world_around_me_DangerObj::setUp() {
    addBackground("helper_bg.png");
    addBackButton();
    placeSprite("danger_boy.png", {165, 305});
    Sprite* frame = addFrame({720, 320}, kHarmlessInRound);
    frame->addChild(makeLabel("--: Find danger object. :--", kBlack), Vec2{405, 581});

    dealRound();
    announce("FindDangerObject.mp3");
    InterfaceJNI::IntertialCall();
}

void world_around_me_DangerObj::dealRound() {
    // A remainder of 0 gives picture 13 and one of 17 gives picture 30, so a harmless draw never
    // lands among the dangers.
    const auto draw = [] { return chance().rand() % kHarmlessCount + kDangerCount + 1; };
    for (std::size_t i = 0; i < kHarmlessInRound; ++i)
        other(i).setPicture(numbered(kPictures, harmless.pick(draw)));
    drawDanger();
    placeAndPresent();
}

void world_around_me_DangerObj::drawDanger() {
    answer().setPicture(numbered(kPictures, dangers.pickBelow(kDangerCount) + 1));
}

void world_around_me_DangerObj::placeAndPresent() {
    // One row sets all three places together, so two pictures cannot end up on the same spot.
    const Layout& layout = kLayouts[layouts.pickBelow(std::size(kLayouts))];
    other(0).setPosition(layout.firstSafe);
    other(1).setPosition(layout.secondSafe);
    answer().setPosition(layout.danger);
    present({.wait = 0});
}

}  // namespace tamblo
