// The game's screens and shared globals by name, for scripts and for tests that visit them all.
#pragma once

#include <span>
#include <string_view>

namespace tamblo {

struct NamedScreen {
    std::string_view name;  // its class
    void (*open)();
};

struct NamedGlobal {
    std::string_view name;
    int* value;
};

std::span<const NamedScreen> allScreens();
std::span<const NamedGlobal> allGlobals();

}  // namespace tamblo
