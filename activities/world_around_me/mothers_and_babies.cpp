/*
 * Makes three pairs of sprites on the jungle board once and dresses the same sprites anew for each
 * round. In deal(), a pair gets the two pictures of one family, and then the babies change rows
 * while the mothers stay. The pairs must be added in row order before startRound, because the
 * arrangements refer to them by index.
 */
#include "activities/world_around_me/mothers_and_babies.h"

#include "activities/world_around_me/jungle.h"

namespace tamblo {
namespace {

// The size of families in the header must agree with this.
constexpr int kFamilyCount = 9;
constexpr const char* kMothers = "animal_child_%d_1.png";
constexpr const char* kBabies = "animal_child_%d_2.png";

// In board units. The mothers stand on the rows in order, from the bottom up.
constexpr float kMotherColumn = 200;
constexpr float kBabyColumn = 700;
constexpr float kRows[] = {120, 285, 450};

// Whose baby stands on each row.
constexpr std::size_t kArrangements[][std::size(kRows)] = {{1, 2, 0}, {2, 0, 1}, {2, 1, 0}};

}  // namespace

void world_around_me_Animal_Child::setUp() {
    Sprite* board = addJungle(*this);
    addBackButton();
    for (const float row : kRows) {
        // Picture 1 only fills the sprite until deal() chooses a family.
        Sprite* mother = board->addSprite(numbered(kMothers, 1), {kMotherColumn, row}, 100);
        addPair(mother, board->addSprite(numbered(kBabies, 1), {kBabyColumn, row}, 100));
    }
    startRound();
}

void world_around_me_Animal_Child::deal() {
    for (const Pair& pair : pairs()) showFamily(pair, families.pickBelow(kFamilyCount) + 1);
    arrangeBabies();
}

void world_around_me_Animal_Child::showFamily(const Pair& pair, int family) {
    pair.left->setPicture(numbered(kMothers, family));
    pair.right->setPicture(numbered(kBabies, family));
}

void world_around_me_Animal_Child::arrangeBabies() {
    // With {1, 2, 0}, the baby of pair 1 goes to height 120, that of pair 2 to 285 and that of
    // pair 0 to 450. In {2, 1, 0} the middle baby stands level with its own mother.
    const auto& babyOnRow = kArrangements[arrangements.pickBelow(std::size(kArrangements))];
    for (std::size_t row = 0; row < std::size(kRows); ++row)
        pairs()[babyOnRow[row]].right->setPosition({kBabyColumn, kRows[row]});
}

PopInStyle world_around_me_Animal_Child::entrance() const {
    return {.wait = 0.5f, .overshoots = false, .pops = false};
}

}  // namespace tamblo
