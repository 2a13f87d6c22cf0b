/*
 * Runs the game on a desktop, from launch to the closing of its window. The constructor settles
 * the folders, builds graphics, sound and the director, and launches the application, throwing a
 * UserError where that fails. From then on run repeats runFrame, which drains SDL's events,
 * advances and draws the director, and presents the result. Events reach the game as touches or a
 * back key, or set the two flags that run looks at between frames.
 */
#include "platform/desktop.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/application.h"
#include "engine/log.h"
#include "platform/user_folders.h"

namespace tamblo {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// No touch screen gives a finger this number.
constexpr int kMouseFinger = -1;

// Why nothing can be written in the folder, if so. The folder itself need not be there yet, nor
// those above it.
std::optional<std::string> whyUnwritable(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::path nearest = std::filesystem::absolute(folder, error);
    struct stat standing {};
    // Climbs to the nearest ancestor that exists, since that is where missing folders would be
    // made. ENOTDIR climbs as well, so that a file in the middle of the path is reached and named
    // below. The root is its own parent, which ends the climb.
    while (stat(nearest.c_str(), &standing) != 0) {
        // Such as a name that is too long.
        if ((errno != ENOENT && errno != ENOTDIR) || nearest == nearest.parent_path())
            return std::generic_category().message(errno);
        // Such as a pictures folder on a drive that is not there today.
        if (errno == ENOENT && lstat(nearest.c_str(), &standing) == 0)
            return "'" + nearest.string() + "' is a link to a folder that is not there";
        nearest = nearest.parent_path();
    }
    if (!S_ISDIR(standing.st_mode)) return "'" + nearest.string() + "' is a file";
    // Making an entry in a folder takes both write and search permission. AT_EACCESS asks for the
    // effective user, the one that later writes count as.
    if (faccessat(AT_FDCWD, nearest.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
        return std::generic_category().message(errno);
    return std::nullopt;
}

bool isBackKey(SDL_Keycode key) { return key == SDLK_ESCAPE || key == SDLK_AC_BACK; }

}  // namespace

// The order of the members in the class matters here. assets_ needs kept_ and reports into
// missing_, graphics_ and audio_ need assets_, and director_ is handed all three. Destruction runs
// the other way, so the director goes before what it draws and plays with.
Desktop::Desktop(const DeviceOptions& options, SdlGraphics::View view)
    : kept_(keptFoldersFor(options)),
      assets_(options.assets, kept_.data, [this](const std::string& file) { reportMissing(file); }),
      graphics_(assets_, options.size, view,
                view == SdlGraphics::View::Fullscreen && !options.sizeIsNamed
                    ? SdlGraphics::Layout::ForTheDisplay
                    : SdlGraphics::Layout::AsGiven),
      audio_(assets_),
      chance_(std::random_device()()),
      director_({graphics_, audio_, chance_, assets_,
                 [](const Scene& scene) { debugLog("scene", scene.name()); }}),
      host_({assets_.handOverFolder(), kept_.pictures},
            [](const std::string& method) { debugLog("host", method); }) {
    Application::instance()->ConfigureGLContext();
    if (!Application::instance()->OnLaunch()) {
        // A view that did open means that the launch failed later on, which calls for other advice
        // than a missing display.
        if (graphics_.hasView())
            throw UserError(
                "the first screen could not be made; run ./play to build the game afresh");
        throw UserError("no window could be opened (" + graphics_.failure() +
                        "); start the game from a desktop session");
    }
    // Read only after the launch, because opening the view can replace the given size with one
    // that suits the display.
    const Size layout = graphics_.viewSize();
    debugLog("layout", std::to_string(std::lround(layout.width)) + "x" +
                           std::to_string(std::lround(layout.height)));
    if (!audio_.hasDevice()) warn("there is no sound device, so the game runs silent");
    warnOfWhatIsNotKept();
}

Desktop::KeptFolders Desktop::keptFoldersFor(const DeviceOptions& options) {
    if (!options.data.empty()) return {options.data, options.data / "pictures"};
    KeptFolders folders{userDataFolder(), userPicturesFolder()};
    // An empty path would turn "tamblo" below into a relative path, and the files would land in
    // whatever folder the game was started from.
    if (folders.data.empty() || folders.pictures.empty()) {
        throw UserError(
            "there is no home folder to keep settings and pictures in; set HOME, or name a folder "
            "with --data");
    }
    return {folders.data / "tamblo", folders.pictures / "Tamblo"};
}

// Said once, as the game starts, since the child would only find out when something is lost.
void Desktop::warnOfWhatIsNotKept() {
    const auto warnOf = [](const std::string& what, const std::filesystem::path& folder,
                           const std::string& why) {
        warn(what + " will not be kept, since '" + folder.string() + "' cannot be written (" + why +
             ")");
    };
    // This one warning covers the pictures too, so the return skips the separate checks of the
    // settings file and the pictures folder.
    if (const auto why = whyUnwritable(kept_.data)) {
        warnOf("settings and coloured pictures", kept_.data, *why);
        director_.settings().sayNothingOfFailedWrites();
        return;
    }
    if (const Settings& settings = director_.settings(); settings.isLeftAlone()) {
        warn("the settings in '" + settings.file().string() + "' cannot be read (" +
             describe(settings.readError()) +
             "), so the game starts without them and leaves them as they are");
    }
    if (const auto why = whyUnwritable(kept_.pictures))
        warnOf("coloured pictures", kept_.pictures, *why);
}

void Desktop::run() {
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point due = lastFrame;
    while (!closed_) {
        if (inBackground_) {
            if (SDL_Event event; SDL_WaitEvent(&event)) handle(event);
            // Time spent in the background must not count as play. Without this, the first frame
            // after an hour minimized would advance the game by an hour.
            lastFrame = Clock::now();
            continue;
        }
        const Clock::time_point now = Clock::now();
        runFrame(Seconds(now - lastFrame).count());
        lastFrame = now;
        // A late frame is not made up for with hurried ones.
        due = std::max(
            due + std::chrono::duration_cast<Clock::duration>(Seconds(director_.frameInterval())),
            Clock::now());
        // At 60 frames a second, a frame that took 5 ms waits here for about 11.7 ms more. After
        // one that took 30 ms, due is already now and there is no wait.
        std::this_thread::sleep_until(due);
    }
}

void Desktop::runFrame(double seconds) {
    // Input goes first, so that this frame already shows its effect. A quit or a minimize found
    // here still lets the frame finish, since run checks its flags only afterwards.
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    director_.advance(seconds);
    director_.draw();
    graphics_.present();
}

// SDL's renderer has already mapped positions from the real window back to the game's.
void Desktop::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: closed_ = true; break;
        case SDL_WINDOWEVENT: handleWindow(event.window); break;
        case SDL_KEYUP:
            // Acting on the release makes a held key count once, as SDL repeats only the key-down
            // event.
            if (isBackKey(event.key.keysym.sym)) director_.input().dispatchKeyRelease(kBackKey);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            dispatchMouse(event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended,
                          event.button.x, event.button.y);
            break;
        case SDL_MOUSEMOTION:
            // Sent whether or not a button is held, so a Moved can arrive with no Began before it.
            dispatchMouse(TouchPhase::Moved, event.motion.x, event.motion.y);
            break;
        case SDL_FINGERDOWN: dispatchFinger(TouchPhase::Began, event.tfinger); break;
        case SDL_FINGERMOTION: dispatchFinger(TouchPhase::Moved, event.tfinger); break;
        case SDL_FINGERUP: dispatchFinger(TouchPhase::Ended, event.tfinger); break;
        default: break;
    }
}

void Desktop::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return setInBackground(true);
        // A minimized window may come back maximized. For a window that was never minimized,
        // setInBackground ignores the call.
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return setInBackground(false);
        default: return;
    }
}

void Desktop::dispatchMouse(TouchPhase phase, int x, int y) {
    // SDL counts y down from the top and the game counts it up from the bottom: in a view 640
    // high, y = 100 becomes 540.
    const Finger finger{
        kMouseFinger, {static_cast<float>(x), graphics_.viewSize().height - static_cast<float>(y)}};
    director_.input().dispatchTouches(phase, {&finger, 1});
}

void Desktop::dispatchFinger(TouchPhase phase, const SDL_TouchFingerEvent& event) {
    // A laptop's touch pad reports fingers too, but they only steer the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const Size size = graphics_.viewSize();
    // Finger positions arrive as fractions of the view: (0.25, 0.25) in 1136x640 becomes (284,
    // 480). The mask keeps the number from being negative, so that it never equals kMouseFinger.
    const Finger finger{static_cast<int>(event.fingerId & INT32_MAX),
                        {event.x * size.width, (1 - event.y) * size.height}};
    director_.input().dispatchTouches(phase, {&finger, 1});
}

// Said once for each file. The game goes on without it, and whoever has replaced some of the pack
// learns what it lacks.
void Desktop::reportMissing(const std::string& file) {
    if (!missing_.insert(file).second) return;
    warn(file + " is missing or broken in " + assets_.folder().string() +
         ", so the game goes on without it");
}

void Desktop::setInBackground(bool inBackground) {
    // Keeps OnBackground and OnForeground strictly alternating, even if several window events tell
    // of the same change.
    if (inBackground == inBackground_) return;
    inBackground_ = inBackground;
    audio_.setSuspended(inBackground);
    if (!inBackground) return Application::instance()->OnForeground();
    // The release of a finger or button may never reach a minimized window, so open touches are
    // ended before the application is told.
    director_.input().cancelAllTouches();
    Application::instance()->OnBackground();
}

}  // namespace tamblo
