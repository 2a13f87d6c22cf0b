// The game's screens and shared globals by name, for scripts and for tests that visit them all.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/node.h"

namespace tamblo {

struct NamedScreen {
    std::string_view name;  // its class
    void (*open)();
};

struct NamedGlobal {
    std::string_view name;
    int* value;
};

// The values of Music_Index that show an instrument.
inline constexpr int kInstruments[] = {1, 2, 3, 4, 5, 6, 8};

std::span<const NamedScreen> allScreens();
std::span<const NamedGlobal> allGlobals();

// The centres of the pictures that are drawn within the window, where a child's finger goes. The
// colouring book's countless stamps are passed by.
std::vector<Vec2> pictureCentres(const Node& scene);

}  // namespace tamblo
