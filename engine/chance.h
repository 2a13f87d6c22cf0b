// The game's sources of chance. They are independent: drawing from one never moves another.
#pragma once

#include <cstdint>

namespace tamblo {

class Chance {
public:
    virtual ~Chance() = default;

    // Different on every start of the game.
    virtual std::uint32_t arc4random() = 0;
    // Never seeded: the same run of non-negative numbers on every start.
    virtual int rand() = 0;
    // Both ends included.
    virtual int uniform(int lowest, int highest) = 0;
    // For what is only seen and decides nothing, such as particles.
    virtual std::uint32_t decorationSeed() = 0;

    // 0 to count - 1, from arc4random.
    int below(int count) { return static_cast<int>(arc4random() % static_cast<unsigned>(count)); }
    // The same, with 0 standing for the highest.
    int fromOneTo(int highest) {
        const int drawn = below(highest);
        return drawn == 0 ? highest : drawn;
    }
};

}  // namespace tamblo
