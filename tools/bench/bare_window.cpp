/*
 * Shows one picture, stretched over the window, for ten frames of plain SDL, and reports the first
 * once OpenGL has finished it.
 */
#include "tools/bench/bare_window.h"

#include <SDL.h>
#include <SDL_image.h>

namespace tamblo {

void showBareWindow(const std::filesystem::path& picture,
                    const std::function<void()>& onFirstFrame) {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 1136, 640, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    SDL_Texture* texture = IMG_LoadTexture(renderer, picture.c_str());
    if (!texture) throw std::runtime_error(SDL_GetError());

    for (int frame = 0; frame < 10; ++frame) {
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        finishDrawing();
        if (frame == 0) onFirstFrame();
    }
    SDL_Quit();
}

// Looked up through SDL at run time, so it needs a current OpenGL context: call it only while a
// window with its renderer is open.
void finishDrawing() { reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"))(); }

}  // namespace tamblo
