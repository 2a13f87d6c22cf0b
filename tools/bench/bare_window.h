// The floor that the game is measured against: SDL alone, showing one picture.
#pragma once

#include <filesystem>
#include <functional>

namespace tamblo {

// Calls `onFirstFrame` once the picture is on the screen, and then shows a few more frames.
void showBareWindow(const std::filesystem::path& picture,
                    const std::function<void()>& onFirstFrame);

// Waits until OpenGL has really drawn all that it was given.
void finishDrawing();

}  // namespace tamblo
