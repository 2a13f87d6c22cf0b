// The game in a window, with sound, a mouse and perhaps a touch screen.
#pragma once

#include <set>
#include <string>

#include "engine/director.h"
#include "platform/command_line.h"
#include "platform/host_stand_in.h"
#include "platform/sdl_audio.h"
#include "platform/sdl_graphics.h"
#include "platform/seeded_chance.h"

namespace tamblo {

class Desktop {
public:
    // Launches the game, or throws a UserError.
    Desktop(const DeviceOptions& options, SdlGraphics::View view);

    // Plays until the window is closed.
    void run();
    // Hands over the input that has arrived, advances the game and shows it.
    void runFrame(double seconds);

private:
    // Where settings and coloured pictures are kept.
    struct KeptFolders {
        std::filesystem::path data;
        std::filesystem::path pictures;
    };
    static KeptFolders keptFoldersFor(const DeviceOptions& options);
    void warnOfWhatIsNotKept();

    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void dispatchMouse(TouchPhase phase, int x, int y);
    void dispatchFinger(TouchPhase phase, const SDL_TouchFingerEvent& finger);
    void setInBackground(bool inBackground);
    void reportMissing(const std::string& file);

    KeptFolders kept_;
    std::set<std::string> missing_;
    AssetFolder assets_;
    SdlGraphics graphics_;
    SdlAudio audio_;
    SeededChance chance_;
    Director director_;
    HostStandIn host_;
    bool inBackground_ = false;
    bool closed_ = false;
};

}  // namespace tamblo
