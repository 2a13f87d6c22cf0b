/*
 * Each draw here takes the front of its scripted queue while one is left and otherwise steps its
 * own generator, so scripted draws leave the seeded run where it stood.
 */
#include "platform/seeded_chance.h"

namespace tamblo {
namespace {

int takeFirst(std::deque<int>& values) {
    const int first = values.front();
    values.pop_front();
    return first;
}

}  // namespace

std::uint32_t SeededChance::arc4random() {
    return static_cast<std::uint32_t>(script_.arc4random.empty() ? arc4random_()
                                                                 : takeFirst(script_.arc4random));
}

int SeededChance::rand() {
    // The shift drops one of 32 bits so that a generated value fits a non-negative int: 0xFFFFFFFF
    // becomes 2147483647.
    return script_.rand.empty() ? static_cast<int>(rand_() >> 1) : takeFirst(script_.rand);
}

int SeededChance::uniform(int lowest, int highest) {
    // A scripted value is returned as it stands, even outside the range asked for.
    if (!script_.uniform.empty()) return takeFirst(script_.uniform);
    return std::uniform_int_distribution(lowest, highest)(uniform_);
}

}  // namespace tamblo
