// A picture taken of a tree of nodes, to be saved as a file.
#pragma once

#include "engine/graphics.h"
#include "engine/node.h"

namespace tamblo {

class RenderTexture {
public:
    explicit RenderTexture(Size size);

    // Draws the node and its visible descendants as they are now.
    void render(Node& root);
    // Writes a PNG file of that name into the folder that the host takes it from, and says why
    // where it cannot. `done` learns whether that worked as the next frame begins, before any
    // change of scene, so it may safely use its scene.
    void saveToFile(const std::string& name, std::function<void(bool saved)> done);

private:
    std::unique_ptr<Texture> target_;
};

}  // namespace tamblo
