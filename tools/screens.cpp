#include "tools/screens.h"

#include "app/globals.h"
#include "app/navigation.h"

namespace tamblo {
namespace {

#define TAMBLO_NAME_SCREEN(Screen) {#Screen, SceneManager::On##Screen},
constexpr NamedScreen kScreens[] = {TAMBLO_SCREENS(TAMBLO_NAME_SCREEN)};
#undef TAMBLO_NAME_SCREEN

#define TAMBLO_NAME_GLOBAL(Name, ...) {#Name, &Name},
constexpr NamedGlobal kGlobals[] = {TAMBLO_GLOBALS(TAMBLO_NAME_GLOBAL, TAMBLO_NAME_GLOBAL)};
#undef TAMBLO_NAME_GLOBAL

}  // namespace

std::span<const NamedScreen> allScreens() { return kScreens; }

std::span<const NamedGlobal> allGlobals() { return kGlobals; }

}  // namespace tamblo
