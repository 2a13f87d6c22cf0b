#include "engine/render_texture.h"

#include "engine/director.h"
#include "engine/painter.h"

namespace tamblo {

RenderTexture::RenderTexture(Size size) : target_(director().graphics().createTarget(size)) {}

void RenderTexture::render(Node& root) {
    if (!target_) return;
    Painter(director().graphics(), target_.get()).paint(root);
    director().graphics().setTarget(nullptr);
}

void RenderTexture::saveToFile(const std::string& name, std::function<void(bool)> done) {
    const std::string png = target_ ? director().graphics().encodePng(*target_) : std::string();
    const bool saved =
        !png.empty() && replaceFile(director().platform().files.writableFolder() / name, png);
    director().defer([done = std::move(done), saved] { done(saved); });
}

}  // namespace tamblo
