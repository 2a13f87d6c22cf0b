#include "engine/scene.h"

#include "engine/director.h"

namespace tamblo {

bool Layer::init() {
    setContentSize(director().winSize());
    return !contentBox().isEmpty();
}

}  // namespace tamblo
