// The real game on the real pack, with no window, no loudspeaker and a clock of its own. It runs as
// fast as it can, draws only when asked, and reports all that could be heard.
#pragma once

#include <optional>

#include "engine/director.h"
#include "platform/command_line.h"
#include "platform/host_stand_in.h"
#include "platform/seeded_chance.h"
#include "platform/temporary_folder.h"

namespace tamblo {

class AssetFolder;

// Such as "effect" and "next.mp3", or "music" and "stop".
struct DeviceEvent {
    double time;
    std::string kind;
    std::string detail;
};

class SimulatedDevice {
public:
    using Listener = std::function<void(const DeviceEvent&)>;
    static constexpr double kFrameSeconds = 1.0 / 60;

    // Launches the game and runs its first frame. With no data folder it is a fresh install.
    SimulatedDevice(const DeviceOptions& options, std::uint32_t seed, Listener listener);
    ~SimulatedDevice();

    void runFrame(double seconds = kFrameSeconds);
    void wait(double seconds);

    // Each of these is followed by one frame.
    void touch(TouchPhase phase, Vec2 point, int finger = 0);
    void down(Vec2 point, int finger = 0) { touch(TouchPhase::Began, point, finger); }
    void move(Vec2 point, int finger = 0) { touch(TouchPhase::Moved, point, finger); }
    void up(Vec2 point, int finger = 0) { touch(TouchPhase::Ended, point, finger); }
    void back();
    void open(const std::function<void()>& navigate);

    void tap(Vec2 point);
    void drag(Vec2 from, Vec2 to);
    void setInBackground(bool inBackground);

    // Seconds since the launch.
    double time() const { return time_; }
    // The class of the running screen.
    const std::string& sceneName() const { return sceneName_; }
    // Back to front, on screen or off; hidden nodes and those at opacity 0 are left out.
    std::vector<const Node*> drawnNodes() const;
    // The screen as the bytes of a PNG file; empty if nothing can be drawn here.
    std::string screenshot();
    std::filesystem::path dataFolder() const;
    // Where this run's saved picture waits for the host.
    std::filesystem::path handOverFolder() const;
    void scriptChance(SeededChance::Script script) { chance_.script(std::move(script)); }

private:
    void report(const std::string& kind, const std::string& detail) const {
        listener_({time_, kind, detail});
    }

    Listener listener_;
    double time_ = 0;
    std::string sceneName_;
    // Made only for a fresh install, so that a run given its data folder leaves nothing behind,
    // even when it is killed, and needs no temporary folder.
    std::optional<TemporaryFolder> freshData_;
    std::unique_ptr<AssetFolder> assets_;
    std::unique_ptr<Graphics> graphics_;
    std::unique_ptr<Audio> audio_;
    SeededChance chance_;
    HostStandIn host_;
    Director director_;
};

// The node's box in the window.
inline Rect windowBox(const Node& node) { return node.toWindow().apply(node.contentBox()); }

}  // namespace tamblo
