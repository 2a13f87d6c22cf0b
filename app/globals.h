// The few values that outlive a scene. A scene that hands something to the next one writes it here
// just before it navigates. None is saved: every launch starts afresh.
#pragma once

// Every shared global, once. LAUNCH(name, value) names one that the launch sets, in the order in
// which it sets them; KEEP(name) one that it leaves at 0 until a scene writes it. The list gives
// each its declaration below, its value in the launch, its name in the tools, and its reset
// before each of the tests' games; a new global needs a line here and nothing else.
// clang-format off
#define TAMBLO_GLOBALS(LAUNCH, KEEP)                                                               \
    /* The jigsaw's size: 4 or 6 pieces. */                                                        \
    LAUNCH(Puzzle_Index, 6)                                                                        \
    /* The vehicle puzzle's vehicle, 1 to 10; it outlives the puzzle, so the cycle goes on. */     \
    LAUNCH(PuzzleVehicle_Index, 9)                                                                 \
    /* The toy phone plays most of its effects only while this is 1. Nothing changes it. */        \
    LAUNCH(IsSoundOn, 1)                                                                           \
    /* The current item of whichever activity wrote it last: balloon, jigsaw, page or category. */ \
    LAUNCH(Level_Index, 1)                                                                         \
    /* The colouring book's picture. */                                                            \
    LAUNCH(Level_Index_Pic, 1)                                                                     \
    /* The colouring book's pencil: 1 to 6, or 100000 for none. */                                 \
    LAUNCH(Color_Index, 1)                                                                         \
    /* The alphabet book's background, 1 to 4. */                                                  \
    LAUNCH(DressUp_Index, 1)                                                                       \
    /* 0 until the toy phone has played its introduction in this run. */                           \
    LAUNCH(FitstTimeLoad, 0)                                                                       \
    /* The half of its list that the hub shows on return: 1 the upper, 2 the lower. */             \
    LAUNCH(Scroll_Index_Level, 0)                                                                  \
    /* 1 while the jigsaw chooser is entered from the hub, 0 once a jigsaw has been opened. */     \
    KEEP(Puzzle_4_6_Back)                                                                          \
    /* The instrument that the instrument player shows, written by the instrument menu. */         \
    KEEP(Music_Index)
// clang-format on

namespace tamblo {

#define TAMBLO_DECLARE_GLOBAL(Name, ...) inline int Name = 0;
TAMBLO_GLOBALS(TAMBLO_DECLARE_GLOBAL, TAMBLO_DECLARE_GLOBAL)
#undef TAMBLO_DECLARE_GLOBAL

}  // namespace tamblo
