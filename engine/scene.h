// A Scene is the root of what is on the screen; a Layer fills it with one screen's content.
#pragma once

#include "engine/node.h"

namespace tamblo {

class Layer : public Node {
public:
    // Takes the window's size. False where there is no window to fill.
    virtual bool init();
};

class Scene final : public Node {
public:
    explicit Scene(std::shared_ptr<Layer> layer) : layer_(*addChild(std::move(layer))) {}

    Layer& layer() const { return layer_; }
    // The class of its layer.
    std::string name() const;

private:
    Layer& layer_;
};

}  // namespace tamblo
