#include <malloc.h>

#include "tests/support/game.h"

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

// What the heap holds that nothing uses, and so weighs on the system for nothing.
std::size_t freeInTheHeap() { return mallinfo2().fordblks; }

TEST(Memory, WhatAScreenDrewGoesBackToTheSystemOnceItIsLeft) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer's allocator keeps what is freed, to catch its later use";
#endif
    constexpr Size kWindow{2400, 1080};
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
    EXPECT_LT(freeInTheHeap(), kWindow.width * kWindow.height * 4)
        << "at least one buffer of the window's size is kept, freed, in the heap";
}

}  // namespace
}  // namespace tamblo
