// Chance that follows from a seed. A test can also script the next draws of each source.
#pragma once

#include <deque>
#include <random>

#include "engine/chance.h"

namespace tamblo {

class SeededChance final : public Chance {
public:
    struct Script {
        std::deque<int> arc4random = {};
        std::deque<int> rand = {};
        std::deque<int> uniform = {};
    };

    explicit SeededChance(std::uint32_t seed)
        : arc4random_(seed), uniform_(~seed), decoration_(seed + 1) {}

    // These values are drawn first; then the seeded runs go on.
    void script(Script script) { script_ = std::move(script); }

    std::uint32_t arc4random() override;
    int rand() override;
    int uniform(int lowest, int highest) override;
    std::uint32_t decorationSeed() override { return static_cast<std::uint32_t>(decoration_()); }

private:
    Script script_;
    std::mt19937 arc4random_;
    std::mt19937 rand_;
    std::mt19937 uniform_;
    std::mt19937 decoration_;
};

}  // namespace tamblo
