/*
 * Builds two constant tables from the lists TAMBLO_SCREENS and TAMBLO_GLOBALS, so a new entry
 * there appears here by itself, and walks a tree of nodes for the points to touch.
 */
#include "tools/screens.h"

#include "app/globals.h"
#include "app/navigation.h"
#include "platform/simulated_device.h"

namespace tamblo {
namespace {

// An entry Foo becomes {"Foo", SceneManager::OnFoo}.
#define TAMBLO_NAME_SCREEN(Screen) {#Screen, SceneManager::On##Screen},
constexpr NamedScreen kScreens[] = {TAMBLO_SCREENS(TAMBLO_NAME_SCREEN)};
#undef TAMBLO_NAME_SCREEN

#define TAMBLO_NAME_GLOBAL(Name, ...) {#Name, &Name},
constexpr NamedGlobal kGlobals[] = {TAMBLO_GLOBALS(TAMBLO_NAME_GLOBAL, TAMBLO_NAME_GLOBAL)};
#undef TAMBLO_NAME_GLOBAL

void collectPictureCentres(const Node& node, std::vector<Vec2>& centres) {
    // Returning here leaves out the node's whole subtree, whereas a centre outside the window
    // leaves out only that node.
    if (!node.isVisible() || node.hasStillChildren()) return;
    const Vec2 centre = windowBox(node).centre();
    if (Rect{{}, director().winSize()}.contains(centre)) centres.push_back(centre);
    for (const auto& child : node.children()) collectPictureCentres(*child, centres);
}

}  // namespace

std::span<const NamedScreen> allScreens() { return kScreens; }

std::span<const NamedGlobal> allGlobals() { return kGlobals; }

std::vector<Vec2> pictureCentres(const Node& scene) {
    std::vector<Vec2> centres;
    collectPictureCentres(scene, centres);
    return centres;
}

}  // namespace tamblo
