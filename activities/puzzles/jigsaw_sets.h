// The two sizes of jigsaw. Points are in the board's own coordinates, from its lower left corner.
#pragma once

#include <array>
#include <span>

#include "engine/geometry.h"

namespace tamblo {

struct JigsawSet {
    // The number of the piece that waits at each place: the first half of them down the left of
    // the board, the rest down its right.
    using Layout = std::array<int, 6>;

    int puzzleCount;
    // Where each piece belongs. The pack cuts the pictures around these points, and its tests name
    // one that differs.
    std::span<const Vec2> targets;
    std::span<const Layout> layouts;

    constexpr int size() const { return static_cast<int>(targets.size()); }
};

inline constexpr Vec2 kFourTargets[] = {{158, 290}, {427, 316}, {183, 109}, {454, 136}};
inline constexpr JigsawSet::Layout kFourLayouts[] = {
    {1, 2, 3, 4},
    {1, 3, 4, 2},
    {4, 2, 1, 3},
    {2, 1, 4, 3},
};
inline constexpr JigsawSet kFourPieceSet{12, kFourTargets, kFourLayouts};

inline constexpr Vec2 kSixTargets[] = {{129, 288}, {344, 317}, {586, 317},
                                       {158, 109}, {403, 139}, {614, 138}};
inline constexpr JigsawSet::Layout kSixLayouts[] = {
    {1, 2, 3, 4, 5, 6}, {1, 3, 5, 2, 4, 6}, {2, 4, 6, 1, 3, 5},
    {1, 2, 5, 6, 3, 4}, {5, 6, 3, 4, 2, 1}, {4, 6, 2, 5, 3, 1},
};
inline constexpr JigsawSet kSixPieceSet{9, kSixTargets, kSixLayouts};

// Null where there is no jigsaw of that many pieces.
constexpr const JigsawSet* jigsawSetOf(int size) {
    for (const JigsawSet* set : {&kFourPieceSet, &kSixPieceSet}) {
        if (set->size() == size) return set;
    }
    return nullptr;
}

}  // namespace tamblo
