#include <malloc.h>

#include "engine/render_texture.h"
#include "tests/support/empty_stage.h"

namespace tamblo {
namespace {

// Screens whose backgrounds fill the window.
void (*const kScreens[])() = {
    SceneManager::OnLevel_Screen_around_me,
    SceneManager::OnTapping_Number,
    SceneManager::OnHungry_Cat,
    SceneManager::OnPlayArea_Fruit,
    SceneManager::OnMainMenu,
    SceneManager::OnOldmacDonal,
};

// A wide phone's window, whose buffers are large enough to stand out.
constexpr Size kWindow{2400, 1080};

std::size_t bytesOf(Size picture) {
    return static_cast<std::size_t>(picture.width * picture.height) * 4;
}

// What the heap holds that nothing uses, and so weighs on the system for nothing.
std::size_t freeInTheHeap() { return mallinfo2().fordblks; }
// What is held in blocks that have mappings of their own, as pictures of the window's size do.
std::size_t heldInLargeBlocks() { return mallinfo2().hblkhd; }

class Memory : public testing::Test {
protected:
    void SetUp() override {
#ifdef __SANITIZE_ADDRESS__
        GTEST_SKIP() << "the sanitizer's allocator keeps what is freed, to catch its later use";
#endif
    }
};

TEST_F(Memory, WhatAScreenDrewGoesBackToTheSystemOnceItIsLeft) {
    Game game({.size = kWindow});
    for (int round = 0; round < 2; ++round) {
        for (const auto open : kScreens) {
            for (const auto screen : {open, SceneManager::OnLevelScreenScrollView}) {
                game.open(screen);
                // Reading the picture back waits until all of it has been drawn.
                game.screenshot();
            }
        }
    }
    EXPECT_LT(freeInTheHeap(), bytesOf(kWindow))
        << "at least one buffer of the window's size is kept, freed, in the heap";
}

TEST_F(Memory, TheColouringBooksLayerOfStampsGoesBackOnceTheBookIsLeft) {
    Game game(SceneManager::OnLevelScreenScrollView, {.size = kWindow});
    game.screenshot();
    const std::size_t onTheHub = heldInLargeBlocks();
    for (int visit = 0; visit < 2; ++visit) {
        game.open(SceneManager::OnPlayArea_Fruit);
        game.drag(Vec2{800, 500}, Vec2{1400, 600});
        game.screenshot();
        game.open(SceneManager::OnLevelScreenScrollView);
        game.screenshot();
        EXPECT_LT(heldInLargeBlocks(), onTheHub + bytesOf(kWindow) / 2)
            << "a layer of the window's size is still held after visit " << visit + 1;
    }
}

TEST_F(Memory, APictureDrawnAsideGoesBackOnceItIsDone) {
    EmptyStage stage;
    Sprite* dot = stage.addMarker({100, 100});
    stage.screenshot();
    const std::size_t before = heldInLargeBlocks();
    // Of a size that nothing else is drawn at.
    constexpr Size kPicture{2000, 1000};
    RenderTexture(kPicture).render(*dot);
    // The driver lets go of what it drew with once it draws again.
    RenderTexture({64, 64}).render(*dot);
    EXPECT_LT(heldInLargeBlocks(), before + bytesOf(kPicture) / 2) << "the picture is still held";
}

}  // namespace
}  // namespace tamblo
