#include "platform/sdl_graphics.h"

#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string_view>
#include <utility>

#include "platform/display_fit.h"
#include "platform/hush.h"
#include "platform/pixels.h"

namespace tamblo {
namespace {

// A header that claims more than this is taken for a damaged one.
constexpr unsigned kLongestSide = 8192;

// glibc's own first threshold, from which blocks get mappings of their own.
constexpr int kLargeBlock = 128 * 1024;

class SdlTexture final : public Texture {
public:
    SdlTexture(const Rect& covered, SDL_Texture* texture,
               std::function<void(SDL_Texture*)> beforeDestroying = {})
        : Texture(covered), handle_(texture), beforeDestroying_(std::move(beforeDestroying)) {}
    ~SdlTexture() override {
        if (beforeDestroying_) beforeDestroying_(handle_.get());
    }

    static SDL_Texture* of(const Texture* texture) {
        return texture ? static_cast<const SdlTexture*>(texture)->handle_.get() : nullptr;
    }

private:
    SdlHandle<SDL_Texture, SDL_DestroyTexture> handle_;
    std::function<void(SDL_Texture*)> beforeDestroying_;
};

// OpenGL's names for what is used of it directly, as its headers give them.
constexpr unsigned kGlFramebuffer = 0x8D40;
constexpr unsigned kGlFirstColourAttachment = 0x8CE0;
constexpr unsigned kGlTexture2d = 0x0DE1;
constexpr unsigned kGlRenderer = 0x1F01;

template <class Function>
Function openGl(const char* name) {
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

int whole(float pixels) { return static_cast<int>(std::lround(pixels)); }

Size sizeOf(int width, int height) {
    return {static_cast<float>(width), static_cast<float>(height)};
}

// A PNG file opens with its signature and then its size, which spares us decoding it.
constexpr std::string_view kPngOpening{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};

Size sizeInPngHeader(const std::string& header) {
    if (header.size() < kPngOpening.size() + 8 || !header.starts_with(kPngOpening)) return {};
    const auto number = [&](std::size_t at) {
        unsigned value = 0;
        for (const char byte : header.substr(at, 4)) value = value << 8 | static_cast<Uint8>(byte);
        return value <= kLongestSide ? static_cast<int>(value) : 0;
    };
    const int width = number(kPngOpening.size());
    const int height = number(kPngOpening.size() + 4);
    return width > 0 && height > 0 ? sizeOf(width, height) : Size{};
}

void request(const GLContextAttributes& attributes) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencilBits);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attributes.multisamples);
}

// SDL 2.26's software renderer finds each pixel's texel and colour in 32 bits, from twice the
// triangle's area times the values at one of its corners. Past 2^29 that overflows, and it reads
// far outside the texture. So triangles are split until the product stays under a quarter of that.
constexpr float kLargestProduct = 1 << 27;
constexpr float kLargestColourValue = 255;

using Triangle = std::array<SDL_Vertex, 3>;

SDL_Vertex halfway(const SDL_Vertex& a, const SDL_Vertex& b) {
    const auto mean = [](auto x, auto y) { return static_cast<decltype(x)>((x + y) / 2); };
    return {{mean(a.position.x, b.position.x), mean(a.position.y, b.position.y)},
            {mean(a.color.r, b.color.r), mean(a.color.g, b.color.g), mean(a.color.b, b.color.b),
             mean(a.color.a, b.color.a)},
            {mean(a.tex_coord.x, b.tex_coord.x), mean(a.tex_coord.y, b.tex_coord.y)}};
}

float sideLength(const Triangle& triangle, int side) {
    const SDL_FPoint a = triangle[side].position, b = triangle[(side + 1) % 3].position;
    return std::hypot(b.x - a.x, b.y - a.y);
}

// Halving the longest side keeps the pieces from growing thin.
std::pair<Triangle, Triangle> halve(const Triangle& triangle) {
    int longest = 0;
    for (int side = 1; side < 3; ++side)
        if (sideLength(triangle, side) > sideLength(triangle, longest)) longest = side;
    const SDL_Vertex& a = triangle[longest];
    const SDL_Vertex& b = triangle[(longest + 1) % 3];
    const SDL_Vertex& c = triangle[(longest + 2) % 3];
    const SDL_Vertex middle = halfway(a, b);
    return {{a, middle, c}, {middle, b, c}};
}

// `scale` turns an area in the game's pixels into one in the renderer's. Says whether it split any.
bool splitLargeTriangles(std::vector<SDL_Vertex>& vertices, Size texels, float scale) {
    const auto largestValue = [&](const SDL_Vertex& v) {
        return std::max(
            {v.tex_coord.x * texels.width, v.tex_coord.y * texels.height, kLargestColourValue});
    };
    const auto isSmallEnough = [&](const Triangle& t) {
        const SDL_FPoint p = t[0].position, q = t[1].position, r = t[2].position;
        const float twiceTheArea = std::abs((q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x));
        const float largest =
            std::max({largestValue(t[0]), largestValue(t[1]), largestValue(t[2])});
        return twiceTheArea * scale * largest < kLargestProduct;
    };

    std::vector<Triangle> waiting;
    for (std::size_t first = 0; first + 2 < vertices.size(); first += 3)
        waiting.push_back({vertices[first], vertices[first + 1], vertices[first + 2]});
    if (std::ranges::all_of(waiting, isSmallEnough)) return false;
    vertices.clear();
    while (!waiting.empty()) {
        const Triangle triangle = waiting.back();
        waiting.pop_back();
        if (isSmallEnough(triangle)) {
            vertices.insert(vertices.end(), triangle.begin(), triangle.end());
        } else {
            const auto [first, second] = halve(triangle);
            waiting.push_back(first);
            waiting.push_back(second);
        }
    }
    return true;
}

}  // namespace

SdlGraphics::SdlGraphics(const AssetFolder& assets, Size size, View view, Layout layout)
    : assets_(assets), size_(size), view_(view), layout_(layout), targetHeight_(size.height) {
    // Each screen decodes its pictures afresh, and the last screen's are freed: backgrounds, and
    // the textures that the driver keeps of them, of the window's size. glibc gives such large
    // blocks mappings of their own, which go back to the system when freed, but only until the
    // first is freed: then it raises its threshold to that block's size and takes the next ones
    // from its heap, which keeps their room. Played for long, the game grew by one window-sized
    // buffer after another. With the threshold fixed, each goes back as it is freed.
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    TTF_Init();
}

SdlGraphics::~SdlGraphics() {
    faces_.clear();
    TTF_Quit();
}

bool SdlGraphics::openView(const std::string& title, const GLContextAttributes& attributes) {
    if (!startVideo()) return false;
    const Uint32 flags =
        SDL_WINDOW_RESIZABLE | (view_ == View::Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    const Size window = fitToDisplay();
    request(attributes);
    if (openRenderer(title, flags | SDL_WINDOW_OPENGL, window)) return true;
    // Any kind of window is better than none.
    SDL_GL_ResetAttributes();
    return openRenderer(title, flags, window);
}

// A full screen is the display's whole size, also where no window manager would make it so. A
// window larger than the room on the desktop would leave the back button, in a corner, out of
// reach.
Size SdlGraphics::fitToDisplay() {
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return size_;
    const Size display = sizeOf(mode.w, mode.h);
    if (layout_ == Layout::ForTheDisplay) {
        size_ = layoutFilling(display);
        targetHeight_ = size_.height;
    }
    if (view_ == View::Fullscreen) return display;
    SDL_Rect room{};
    if (SDL_GetDisplayUsableBounds(0, &room) != 0) return size_;
    return windowWithin(size_, sizeOf(room.w, room.h));
}

bool SdlGraphics::startVideo() {
    const bool offscreen = view_ == View::Offscreen;
    const bool driverWasChosen = offscreen || SDL_getenv("SDL_VIDEODRIVER");
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (offscreen) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Mesa keeps the shaders that it compiles in the user's cache. A game that nobody sees runs for
    // a test or a tool, which leave the user's folders as they found them.
    if (offscreen) setenv("MESA_SHADER_CACHE_DISABLE", "true", false);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");

    if (const Hush hush; SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        failure_ = SDL_GetError();
        return false;
    }
    // Finding no display, SDL would quietly play the game where nobody can see it.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!driverWasChosen && (driver == "offscreen" || driver == "dummy"))
        failure_ = "there is no display";
    return failure_.empty();
}

bool SdlGraphics::openRenderer(const std::string& title, Uint32 windowFlags, Size window) {
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   whole(window.width), whole(window.height), windowFlags));
    const Uint32 pacing = view_ == View::Offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC;
    if (window_)
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_TARGETTEXTURE | pacing));
    failure_ = renderer_ ? "" : SDL_GetError();
    if (!renderer_) return false;
    // This keeps OpenGL loaded for the life of the process: Mesa is slow to load, and leaks when it
    // is unloaded.
    SDL_GL_LoadLibrary(nullptr);

    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_.get(), &info);
    splitsLargeTriangles_ = info.flags & SDL_RENDERER_SOFTWARE;
    if (std::string_view(info.name).starts_with("opengl")) {
        attachToFramebuffer_ = openGl<AttachToFramebuffer>("glFramebufferTexture2D");
        const auto name = openGl<const char* (*)(unsigned)>("glGetString");
        const char* driver = name ? name(kGlRenderer) : nullptr;
        if (driver && std::string_view(driver).find("llvmpipe") != std::string_view::npos)
            finishDrawing_ = openGl<void (*)()>("glFinish");
    }
    SDL_RenderSetLogicalSize(renderer_.get(), whole(size_.width), whole(size_.height));
    // Only SDL's last resort, its software renderer, cannot blend premultiplied colours.
    const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    premultiplies_ = SDL_SetRenderDrawBlendMode(renderer_.get(), premultiplied) == 0;
    if (premultiplies_) blendMode_ = premultiplied;
    SDL_SetRenderDrawBlendMode(renderer_.get(), blendMode_);
    return true;
}

// SDL's calls turn a null renderer down, so a view that failed to open simply draws nothing.
SDL_Renderer* SdlGraphics::renderer() {
    const bool isDue = view_ == View::Offscreen && !renderer_ && failure_.empty();
    if (isDue && startVideo()) openRenderer("", SDL_WINDOW_HIDDEN, size_);
    return renderer_.get();
}

void SdlGraphics::present() { SDL_RenderPresent(renderer()); }

Size SdlGraphics::measurePicture(const std::string& file) {
    const Size size = sizeInPngHeader(assets_.readStart(file, kPngOpening.size() + 8));
    if (size == Size{}) assets_.reportMissing(file);
    return size;
}

TTF_Font* SdlGraphics::openFont(const Font& font) {
    const auto [entry, isNew] = faces_.try_emplace(font.file);
    Face& face = entry->second;
    if (isNew) {
        face.handle.reset(TTF_OpenFont(assets_.pathOf(font.file).c_str(), font.size));
        face.size = font.size;
        if (!face.handle) assets_.reportMissing(font.file);
    }
    if (!face.handle) return nullptr;
    // Either change empties the face's glyphs, so it is made only when needed.
    if (face.size != font.size && TTF_SetFontSize(face.handle.get(), font.size) == 0)
        face.size = font.size;
    if (face.size != font.size) return nullptr;
    if (face.outline != font.outline) {
        TTF_SetFontOutline(face.handle.get(), font.outline);
        face.outline = font.outline;
    }
    return face.handle.get();
}

Size SdlGraphics::measureLine(const Font& font, const std::string& text) {
    TTF_Font* opened = openFont(font);
    int width = 0, height = 0;
    if (!opened || TTF_SizeUTF8(opened, text.c_str(), &width, &height) != 0) return {};
    return sizeOf(width, height);
}

std::unique_ptr<Texture> SdlGraphics::loadPicture(const std::string& file) {
    SdlSurface decoded(IMG_Load(assets_.pathOf(file).c_str()));
    if (!decoded) assets_.reportMissing(file);
    return upload(std::move(decoded));
}

std::unique_ptr<Texture> SdlGraphics::renderLine(const Font& font, const std::string& text) {
    TTF_Font* opened = openFont(font);
    if (!opened) return nullptr;
    return upload(SdlSurface(TTF_RenderUTF8_Blended(opened, text.c_str(), {255, 255, 255, 255})));
}

std::unique_ptr<Texture> SdlGraphics::upload(SdlSurface decoded) {
    const SdlSurface surface = toRgba(std::move(decoded));
    const SDL_Rect part = surface ? coveredPart(*surface) : SDL_Rect{};
    if (SDL_RectEmpty(&part)) return nullptr;

    const Vec2 corner{static_cast<float>(part.x), static_cast<float>(surface->h - part.y - part.h)};
    auto texture = createTexture({corner, sizeOf(part.w, part.h)}, SDL_TEXTUREACCESS_STATIC);
    if (!texture) return nullptr;
    if (premultiplies_) premultiply(*surface, part);
    SDL_UpdateTexture(SdlTexture::of(texture.get()), nullptr, pixelAt(*surface, part.x, part.y),
                      surface->pitch);
    return texture;
}

std::unique_ptr<Texture> SdlGraphics::createTexture(
    const Rect& area, SDL_TextureAccess access,
    std::function<void(SDL_Texture*)> beforeDestroying) {
    SDL_Texture* texture = SDL_CreateTexture(renderer(), kPixelFormat, access,
                                             whole(area.size.width), whole(area.size.height));
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, blendMode_);
    return std::make_unique<SdlTexture>(area, texture, std::move(beforeDestroying));
}

std::unique_ptr<Texture> SdlGraphics::createTarget(Size size) {
    auto target =
        createTexture({{}, sizeOf(whole(size.width), whole(size.height))}, SDL_TEXTUREACCESS_TARGET,
                      [this](SDL_Texture* destroyed) { detachFromFramebuffer(destroyed); });
    if (!target) return nullptr;
    SDL_Texture* before = SDL_GetRenderTarget(renderer());
    switchTarget(SdlTexture::of(target.get()));
    clear(kTransparent);
    switchTarget(before);
    return target;
}

// A texture that was drawn into can stay in use after it is destroyed, which kept the colouring
// book's layer of stamps, as large as the window, for as long as the game ran after it. Through
// OpenGL, SDL draws into textures by way of framebuffers that it keeps, one for each size, and a
// destroyed texture stays attached to its own, so it is detached first.
void SdlGraphics::detachFromFramebuffer(SDL_Texture* target) {
    if (!attachToFramebuffer_ || !renderer_) return;
    SDL_Texture* before = SDL_GetRenderTarget(renderer_.get());
    switchTarget(target);
    attachToFramebuffer_(kGlFramebuffer, kGlFirstColourAttachment, kGlTexture2d, 0, 0);
    switchTarget(before == target ? nullptr : before);
}

// Mesa's software renderer draws each batch on its own threads, and keeps a batch, with all that
// it drew on and from, until that batch is next needed. Drawing into a texture in the middle of a
// frame has it start more batches than a frame needs, and those that are not needed again kept the
// textures that they had used. With each batch finished before the next target, one is enough.
void SdlGraphics::switchTarget(SDL_Texture* target) {
    if (finishDrawing_ && SDL_GetRenderTarget(renderer()) != target) {
        SDL_RenderFlush(renderer());
        finishDrawing_();
    }
    SDL_SetRenderTarget(renderer(), target);
}

void SdlGraphics::setTarget(Texture* target) {
    switchTarget(SdlTexture::of(target));
    targetHeight_ = target ? target->area.size.height : size_.height;
}

void SdlGraphics::setClip(std::optional<Rect> clip) {
    const Rect box = clip.value_or(Rect{});
    const SDL_Rect pixels{whole(box.left()), whole(targetHeight_ - box.top()),
                          whole(box.size.width), whole(box.size.height)};
    SDL_RenderSetClipRect(renderer(), clip ? &pixels : nullptr);
}

SDL_Color SdlGraphics::toSdl(Color color) const {
    const int weight = premultiplies_ ? color.a : 255;
    const auto weighed = [&](int channel) {
        return static_cast<Uint8>((channel * weight + 127) / 255);
    };
    return {weighed(color.r), weighed(color.g), weighed(color.b), color.a};
}

void SdlGraphics::clear(Color color) {
    const SDL_Color fill = toSdl(color);
    SDL_SetRenderDrawColor(renderer(), fill.r, fill.g, fill.b, fill.a);
    SDL_RenderClear(renderer());
}

void SdlGraphics::drawTriangles(const Texture* texture, std::span<const Vertex> vertices) {
    vertices_.clear();
    for (const auto& [position, texel, color] : vertices) {
        vertices_.push_back(
            {{position.x, targetHeight_ - position.y}, toSdl(color), {texel.x, 1 - texel.y}});
    }
    SDL_Texture* const sdlTexture = SdlTexture::of(texture);
    const bool split =
        splitsLargeTriangles_ &&
        splitLargeTriangles(vertices_, texture ? texture->area.size : Size{}, renderScale());
    // That renderer looks for rectangles in pairs of triangles, and draws some pairs of pieces
    // wrongly; one at a time, it draws them right.
    const std::size_t batch = split ? 3 : vertices_.size();
    for (std::size_t first = 0; first + batch <= vertices_.size() && batch > 0; first += batch) {
        SDL_RenderGeometry(renderer(), sdlTexture, vertices_.data() + first,
                           static_cast<int>(batch), nullptr, 0);
    }
}

float SdlGraphics::renderScale() {
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(renderer(), &scaleX, &scaleY);
    return scaleX * scaleY;
}

std::string SdlGraphics::encodePng(Texture& target) {
    const Size size = target.area.size;
    const SdlSurface surface(
        SDL_CreateRGBSurfaceWithFormat(0, whole(size.width), whole(size.height), 32, kPixelFormat));
    if (!surface) return {};
    setTarget(&target);
    const bool read = SDL_RenderReadPixels(renderer(), nullptr, kPixelFormat, surface->pixels,
                                           surface->pitch) == 0;
    setTarget(nullptr);
    if (premultiplies_) unpremultiply(*surface);
    return read ? toPng(*surface) : std::string();
}

}  // namespace tamblo
