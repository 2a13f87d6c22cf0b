/*
 * Runs the game without a display or sound by driving the director by hand. Input is dispatched
 * first and a frame follows, so the game reacts before the call returns. The clock moves only in
 * runFrame, and sounds, scene changes, host calls and missing files reach the listener stamped
 * with it. Pictures are drawn only for a screenshot.
 */
#include "platform/simulated_device.h"

#include "engine/application.h"
#include "platform/sdl_graphics.h"

namespace tamblo {
namespace {

constexpr int kMovesInDrag = 15;

// Reports each request in place of playing it. Its music never comes to an end by itself.
class ReportedAudio final : public Audio {
public:
    using Report = std::function<void(const std::string& kind, const std::string& detail)>;

    ReportedAudio(const AssetFolder& assets, Report report)
        : assets_(assets), report_(std::move(report)) {}

    void playMusic(const std::string& file, Play play) override {
        // The request is reported before the file is looked up, so a missing file gives "music"
        // and then "missing", and the music counts as stopped.
        report_("music", "play " + describe(file, play));
        music_ = findSound(file) ? Music::Playing : Music::Stopped;
    }
    void stopMusic() override {
        report_("music", "stop");
        music_ = Music::Stopped;
    }
    void pauseMusic() override {
        report_("music", "pause");
        // Only playing music can be paused, so a pause and resume after a stop do not start it
        // again.
        if (music_ == Music::Playing) music_ = Music::Paused;
    }
    void resumeMusic() override {
        report_("music", "resume");
        if (music_ == Music::Paused) music_ = Music::Playing;
    }
    bool isMusicPlaying() const override { return music_ == Music::Playing; }
    void playEffect(const std::string& file, Play play) override {
        report_("effect", describe(file, play));
        // The result is dropped; the call is made for its report of a missing file.
        findSound(file);
    }
    void stopAllEffects() override { report_("effects", "stop"); }

private:
    enum class Music { Stopped, Playing, Paused };

    static std::string describe(const std::string& file, Play play) {
        return play == Play::Looped ? file + " loop" : file;
    }

    // It goes by how WAV and MP3 files begin.
    bool findSound(const std::string& file) const {
        const std::string start = assets_.readStart(file, 4);
        // An MP3 without an ID3 tag begins with a frame header, whose first byte is 0xFF. A file
        // that begins in none of these ways is reported missing too.
        const bool found = start == "RIFF" || start.starts_with("ID3") || start.starts_with('\xff');
        if (!found) assets_.reportMissing(file);
        return found;
    }

    const AssetFolder& assets_;
    Report report_;
    Music music_ = Music::Stopped;
};

// A hidden node takes its whole subtree with it, while one at opacity 0 is left out alone and its
// children are still visited.
void collectDrawn(const Node& node, std::vector<const Node*>& drawn) {
    if (!node.isVisible()) return;
    const auto collect = [&](const Node& child) { collectDrawn(child, drawn); };
    node.inDrawingOrder(collect, [&] {
        if (node.opacity() > 0) drawn.push_back(&node);
        if (!node.hasStillChildren()) return;
        for (const auto& child : node.children()) collect(*child);
    });
}

}  // namespace

// The order of the members matters: freshData_ is declared before assets_, so it already exists
// when the initializer of assets_ fills it, and its folder outlives assets_ on destruction.
SimulatedDevice::SimulatedDevice(const DeviceOptions& options, std::uint32_t seed,
                                 Listener listener)
    : listener_(std::move(listener)),
      assets_(std::make_unique<AssetFolder>(
          options.assets, options.data.empty() ? freshData_.emplace().path() : options.data,
          [this](const std::string& file) { report("missing", file); })),
      graphics_(
          std::make_unique<SdlGraphics>(*assets_, options.size, SdlGraphics::View::Offscreen)),
      audio_(std::make_unique<ReportedAudio>(*assets_,
                                             std::bind_front(&SimulatedDevice::report, this))),
      chance_(seed),
      host_({assets_->handOverFolder(), dataFolder() / "pictures"},
            [this](const std::string& method) { report("host", method); }),
      director_({*graphics_, *audio_, chance_, *assets_, [this](const Scene& scene) {
                     // The name is stored before the report, so a listener that asks for
                     // sceneName() gets the new one.
                     sceneName_ = scene.name();
                     report("scene", sceneName_);
                 }}) {
    Application::instance()->ConfigureGLContext();
    // Whatever is reported during the launch carries time 0, as the first frame has not run yet.
    if (!Application::instance()->OnLaunch()) throw UserError("the game did not launch");
    runFrame();
}

// Defined here because the header only declares AssetFolder, and unique_ptr needs the whole type
// to delete it.
SimulatedDevice::~SimulatedDevice() = default;

void SimulatedDevice::runFrame(double seconds) {
    // The clock moves first, so events from this frame carry the time at its end.
    time_ += seconds;
    director_.advance(seconds);
}

void SimulatedDevice::wait(double seconds) {
    // Rounds to whole frames: 0.5 seconds runs 30, 0.02 runs one, and less than half a frame runs
    // none.
    for (long frames = std::lround(seconds / kFrameSeconds); frames > 0; --frames) runFrame();
}

void SimulatedDevice::touch(TouchPhase phase, Vec2 point, int finger) {
    const Finger touching{finger, point};
    director_.input().dispatchTouches(phase, {&touching, 1});
    runFrame();
}

void SimulatedDevice::back() {
    director_.input().dispatchKeyRelease(kBackKey);
    runFrame();
}

void SimulatedDevice::open(const std::function<void()>& navigate) {
    navigate();
    runFrame();
}

void SimulatedDevice::tap(Vec2 point) {
    down(point);
    up(point);
}

// Takes 17 frames: one down, 15 moves and one up. From x = 0 to 150 the moves land on 10, 20 and
// so on to 150, so the finger is already at the end when it lifts.
void SimulatedDevice::drag(Vec2 from, Vec2 to) {
    down(from);
    for (int step = 1; step <= kMovesInDrag; ++step)
        move(lerp(from, to, static_cast<float>(step) / kMovesInDrag));
    up(to);
}

void SimulatedDevice::setInBackground(bool inBackground) {
    if (!inBackground) return Application::instance()->OnForeground();
    // Touches are cancelled before the game is told, so none is still held while it is in the
    // background. No frame runs in either direction.
    director_.input().cancelAllTouches();
    Application::instance()->OnBackground();
}

// The pointers are borrowed from the running scene; use them before another frame can remove
// nodes.
std::vector<const Node*> SimulatedDevice::drawnNodes() const {
    std::vector<const Node*> drawn;
    collectDrawn(*director_.runningScene(), drawn);
    return drawn;
}

// Draws into a target of its own without running a frame, so time() stays where it is.
std::string SimulatedDevice::screenshot() {
    const std::unique_ptr<Texture> screen = graphics_->createTarget(graphics_->viewSize());
    if (!screen) return {};
    director_.draw(screen.get());
    return graphics_->encodePng(*screen);
}

std::filesystem::path SimulatedDevice::dataFolder() const { return assets_->writableFolder(); }

std::filesystem::path SimulatedDevice::handOverFolder() const { return assets_->handOverFolder(); }

}  // namespace tamblo
