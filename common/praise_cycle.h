// Spoken praise, taken in turn from a list so that the child does not hear one word all the time.
#pragma once

#include <span>

namespace tamblo {

class PraiseCycle {
public:
    // A cycle that was never given a list says nothing.
    PraiseCycle() = default;
    // The usual thirteen, from entry 1 to 13. Any other start says nothing.
    static PraiseCycle startingAt(int entry);
    // The usual thirteen, from a random entry.
    static PraiseCycle startingAnywhere();
    // The jigsaw's ten, from a random entry.
    static PraiseCycle shortList();

    void sayNext();

private:
    PraiseCycle(std::span<const char* const> sounds, int next) : list(sounds), nextEntry(next) {}

    std::span<const char* const> list;
    int nextEntry = 0;
};

}  // namespace tamblo
