/*
 * Checks what drawing leaves on the screen, in a saved picture and in the process itself. A test
 * adds nodes to the screen of its own empty stage and reads back single pixels, a whole screenshot
 * or a particle count, while label sizes are checked without drawing. Reading pixels makes the
 * stage draw, so where something kept from an earlier drawing matters, a read stands between two
 * changes.
 */
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "engine/cached_group.h"
#include "engine/line_node.h"
#include "engine/particle_system.h"
#include "engine/render_texture.h"
#include "tests/support/empty_stage.h"

namespace tamblo {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};

TEST(Drawing, AScaledWhitePictureHasNoDarkFringeOnWhite) {
    EmptyStage stage;
    stage.screen().addChild(LineNode::create())->drawSegment({0, 100}, {200, 100}, 100, kWhite);
    Sprite* dot = stage.screen().addSprite("particle_dot.png", {100, 100});
    dot->setScale(3.3f);
    dot->setRotation(20);
    const Image screen(stage.screenshot());
    // The row stays inside the thick white line, so white is due whether or not the dot covers a
    // pixel. Less than 253 means that black was blended in at the dot's edge.
    for (float x = 30; x < 170; ++x) EXPECT_GE(screen.at({x, 100}).r, 253) << x;
}

TEST(Drawing, ALineHasRoundEnds) {
    EmptyStage stage;
    stage.screen().addChild(LineNode::create())->drawSegment({100, 100}, {200, 100}, 20, kRed);
    // The 20 reaches out from the segment to each side, so the end at 200 is red up to about 220.
    // The point (217, 117) lies 24 from that end and must be black, though a square end would
    // cover it.
    EXPECT_EQ(stage.pixelAt({216, 100}), kRed);
    EXPECT_EQ(stage.pixelAt({217, 117}), kBlack);
}

TEST(Drawing, ACachedGroupKeepsOldSpritesAndPutsNewOnesOnTop) {
    EmptyStage stage;
    CachedGroup* group = stage.screen().addChild(CachedGroup::create({400, 400}));
    group->addSprite("particle_dot.png", {100, 300})->setColor(kRed);
    EXPECT_EQ(stage.pixelAt({100, 300}), kRed);
    group->addSprite("particle_dot.png", {112, 300})->setColor(kBlue);
    // This point is 8 from the red dot's middle and 20 from the blue one's. The next is 6 from
    // both, so the two overlap there and the later one must win.
    EXPECT_EQ(stage.pixelAt({92, 300}), kRed);
    EXPECT_EQ(stage.pixelAt({106, 300}), kBlue);
}

TEST(Drawing, ALabelWrapsBetweenWords) {
    EmptyStage stage;
    const auto label = Label::create("one two three", {"Arial Bold.ttf", 30});
    const Size oneLine = label->contentSize();
    // Five less than the whole text needs, so one break is enough and the height doubles.
    label->setWrapWidth(oneLine.width - 5);
    EXPECT_EQ(label->contentSize(), (Size{oneLine.width - 5, 2 * oneLine.height}));
}

TEST(Drawing, ALabelsEdgeRimsItsLettersFromOutside) {
    EmptyStage stage;
    Label* label = stage.screen().addChild(Label::create("I", {"Arial Bold.ttf", 60}), {100, 100});
    label->setEdge(kRed, 4);
    const Image screen(stage.screenshot());
    // Across the stroke of the I, leaving out the blended shades between rim, letter and screen.
    std::string across;
    for (float x = 60; x < 140; ++x) {
        const Color pixel = screen.at({x, 100});
        // White is high in red too, so green is asked first. The black screen gives 0 and is
        // skipped, and a run of one letter is kept once, so rim, stroke and rim read as RWR.
        const char seen = pixel.g > 200 ? 'W' : pixel.r > 200 ? 'R' : 0;
        if (seen && (across.empty() || across.back() != seen)) across += seen;
    }
    EXPECT_EQ(across, "RWR");
}

// The screen after drawing a plain label and a rimmed one of one font, once other sizes and rims of
// that font have been drawn, or none.
std::string twoLabelsAfter(const std::vector<Font>& earlier) {
    EmptyStage stage;
    for (const Font& font : earlier) {
        Label* label = stage.screen().addChild(Label::create("Tamblo", font), {300, 300});
        if (font.outline > 0) label->setEdge(kRed, font.outline);
        // Draws the label before it is taken away; without this the earlier sizes would never
        // reach the screen.
        stage.screenshot();
        label->removeFromParent();
    }
    stage.screen().addChild(Label::create("Big Ag", {"Arial Bold.ttf", 30}), {200, 200});
    stage.screen()
        .addChild(Label::create("Big Ag", {"Arial Bold.ttf", 30}), {200, 400})
        ->setEdge(kRed, 3);
    return stage.screenshot();
}

TEST(Drawing, TextLooksTheSameWhicheverSizesOfItsFontCameBefore) {
    const std::string alone = twoLabelsAfter({});
    const std::string afterOthers = twoLabelsAfter(
        {{"Arial Bold.ttf", 60}, {"Arial Bold.ttf", 45, 5}, {"Arial Bold.ttf", 30, 8}});
    // Compared as a bool, so that a failure does not print two whole screenshots.
    EXPECT_TRUE(alone == afterOthers);
}

int openFiles() {
    // Reading the folder holds a descriptor of its own open. It is in both counts, so it drops out
    // of their difference.
    const auto entries = std::filesystem::directory_iterator("/proc/self/fd");
    return static_cast<int>(std::distance(begin(entries), end(entries)));
}

TEST(Drawing, AFontIsOpenedOnceForAllItsSizes) {
    EmptyStage stage;
    const int before = openFiles();
    for (int size = 20; size <= 90; size += 10) Label::create("Tamblo", {"Arial Bold.ttf", size});
    EXPECT_EQ(openFiles() - before, 1);
}

TEST(Drawing, ABurstComesAndGoes) {
    EmptyStage stage;
    const auto* ribbons = stage.screen().addChild(ParticleSystem::create("ribbon_fall.plist"));
    stage.wait(1);
    EXPECT_GT(ribbons->particleCount(), 20u);
    // The pointer is read again once the burst is over, so the system must still be there without
    // its particles.
    stage.wait(2);
    EXPECT_EQ(ribbons->particleCount(), 0u);
}

TEST(Drawing, ASaveReportsBackBeforeItsSceneIsGone) {
    EmptyStage stage;
    Sprite* dot = stage.screen().addSprite("particle_dot.png", {20, 20});
    RenderTexture picture({100, 50});
    picture.render(stage.screen());
    std::optional<bool> outcome;
    // Asks the dot for its scene at the moment of the report. The dot belongs to the old scene, so
    // a report that came after the change would touch a node that is gone.
    picture.saveToFile("dot.png", [&](bool saved) { outcome = saved && dot->isInRunningScene(); });
    stage.open(EmptyScreen::open);

    EXPECT_EQ(outcome, true);
    const Image saved(readFile(stage.handOverFolder() / "dot.png"));
    EXPECT_EQ(saved.size(), (Size{100, 50}));
    EXPECT_EQ(saved.at({20, 20}), kWhite);
    // Where nothing was drawn the picture stays see-through, unlike the screen, which is black
    // there.
    EXPECT_EQ(saved.at({80, 20}), kTransparent);
}

}  // namespace
}  // namespace tamblo
