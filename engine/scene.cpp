/*
 * Sizes layers to the window and names scenes by their layer's class.
 */
#include "engine/scene.h"

#include <cxxabi.h>

#include "engine/director.h"

namespace tamblo {

bool Layer::init() {
    setContentSize(director().winSize());
    return !contentBox().isEmpty();
}

std::string Scene::name() const {
    char* demangled = abi::__cxa_demangle(typeid(layer_).name(), nullptr, nullptr, nullptr);
    const std::string full = demangled;
    std::free(demangled);
    // Without a colon, npos + 1 wraps to 0 and keeps the whole name.
    return full.substr(full.rfind(':') + 1);
}

}  // namespace tamblo
