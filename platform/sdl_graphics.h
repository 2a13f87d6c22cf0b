// Drawing through SDL's renderer, in a window or with no display at all.
#pragma once

#include <SDL_ttf.h>

#include <functional>
#include <map>
#include <vector>

#include "engine/graphics.h"
#include "platform/asset_folder.h"
#include "platform/sdl_handle.h"

namespace tamblo {

class SdlGraphics final : public Graphics {
public:
    // An offscreen view starts its renderer only when something is first drawn.
    enum class View { Window, Fullscreen, Offscreen };

    // What the game is laid out for: the size given, or the shape of the display that it fills,
    // which is known once the view is open.
    enum class Layout { AsGiven, ForTheDisplay };

    SdlGraphics(const AssetFolder& assets, Size size, View view, Layout layout = Layout::AsGiven);
    ~SdlGraphics() override;

    // Why the view could not be opened; empty if nothing went wrong.
    const std::string& failure() const { return failure_; }
    void present();

    Size viewSize() const override { return size_; }
    bool hasView() const override { return view_ == View::Offscreen || renderer_; }
    bool openView(const std::string& title, const GLContextAttributes& attributes) override;

    Size measurePicture(const std::string& file) override;
    Size measureLine(const Font& font, const std::string& text) override;
    std::unique_ptr<Texture> loadPicture(const std::string& file) override;
    std::unique_ptr<Texture> renderLine(const Font& font, const std::string& text) override;
    std::unique_ptr<Texture> createTarget(Size size) override;

    void setTarget(Texture* target) override;
    void setClip(std::optional<Rect> clip) override;
    void clear(Color color) override;
    void drawTriangles(const Texture* texture, std::span<const Vertex> vertices) override;
    std::string encodePng(Texture& target) override;

private:
    bool startVideo();
    // The window's size on the display, and the layout's where the display decides it.
    Size fitToDisplay();
    bool openRenderer(const std::string& title, Uint32 windowFlags, Size window);
    SDL_Renderer* renderer();
    TTF_Font* openFont(const Font& font);
    std::unique_ptr<Texture> upload(SdlSurface decoded);
    std::unique_ptr<Texture> createTexture(const Rect& area, SDL_TextureAccess access,
                                           std::function<void(SDL_Texture*)> beforeDestroying = {});
    void detachFromFramebuffer(SDL_Texture* target);
    void switchTarget(SDL_Texture* target);
    SDL_Color toSdl(Color color) const;
    // How many of the renderer's pixels make one of the game's.
    float renderScale();

    const AssetFolder& assets_;
    Size size_;
    const View view_;
    const Layout layout_;
    std::string failure_;
    SdlHandle<SDL_Window, SDL_DestroyWindow> window_;
    SdlHandle<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    SDL_BlendMode blendMode_ = SDL_BLENDMODE_BLEND;
    bool premultiplies_ = false;
    bool splitsLargeTriangles_ = false;
    // OpenGL's glFramebufferTexture2D, where SDL draws through OpenGL.
    using AttachToFramebuffer = void (*)(unsigned target, unsigned attachment,
                                         unsigned textureTarget, unsigned texture, int level);
    AttachToFramebuffer attachToFramebuffer_ = nullptr;
    // OpenGL's glFinish, where Mesa's software renderer draws.
    void (*finishDrawing_)() = nullptr;
    float targetHeight_;
    // One face for each font file, set to the size and rim of whatever is measured or drawn next.
    // Each face holds its file open and keeps its tables and its glyphs; a face for each size, as
    // screens ask for new sizes, kept adding to what the game holds for as long as it ran.
    struct Face {
        SdlHandle<TTF_Font, TTF_CloseFont> handle;
        int size = 0;
        int outline = 0;
    };
    std::map<std::string, Face> faces_;
    std::vector<SDL_Vertex> vertices_;
};

}  // namespace tamblo
