// A launched game for a test to play. It taps what a child would see and checks what a child would
// hear. A missing or broken asset fails the test.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/globals.h"
#include "app/navigation.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "platform/image.h"
#include "platform/simulated_device.h"

namespace tamblo {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::UnorderedElementsAre;

using Texts = std::vector<std::string>;

// What the Back key does on a screen whose way home asks the host for its interstitial first.
inline const Texts kHomeAfterInterstitial{"host IntertialCall", "host BannerHide",
                                          "music play MainSound.mp3 loop",
                                          "scene LevelScreenScrollView"};
// What the back button does there: its sound comes first, and the interstitial once the hub is
// under way.
inline const Texts kHomeByButtonAfterInterstitial{
    "effects stop",       "effect next.mp3",
    "host BannerHide",    "music play MainSound.mp3 loop",
    "host IntertialCall", "scene LevelScreenScrollView"};

struct GameOptions {
    Size size{1136, 640};
    std::uint32_t seed = 1;
    // Give two games the same folder, one after the other, for two launches of one install.
    std::filesystem::path data = {};
    // With a folder of the test's own, missing files are events like any other.
    std::filesystem::path assets = {};
};

// What has happened and has not been taken yet. Each `take` leaves the other kinds alone.
class Diary {
public:
    // "next.mp3", or "ring.mp3 loop".
    Texts takeEffects() { return take("effect"); }
    // "play MainSound.mp3 loop", "stop", "pause" or "resume".
    Texts takeMusic() { return take("music"); }
    Texts takeHostCalls() { return take("host"); }
    Texts takeMissing() { return take("missing"); }
    // All kinds in their order, as the replay tool writes them: "effect next.mp3", "effects stop".
    Texts takeEvents();
    // Those of one kind, with their times.
    std::vector<DeviceEvent> takeTimed(const std::string& kind);
    void forgetEvents() { events_.clear(); }

protected:
    explicit Diary(bool filesMayBeMissing);
    void note(const DeviceEvent& event);

private:
    Texts take(const std::string& kind);

    bool filesMayBeMissing_;
    std::vector<DeviceEvent> events_;
};

class Game : public Diary, public SimulatedDevice {
public:
    // On the hub, with the events of the launch still to be taken.
    explicit Game(const GameOptions& options = {});
    // On that screen, with the events of its opening still to be taken.
    explicit Game(void (*navigate)(), const GameOptions& options = {});

    using SimulatedDevice::drag;
    using SimulatedDevice::tap;
    // These go for the centre of the frontmost sprite that shows the picture.
    void tap(const std::string& picture) { tap(centreOf(picture)); }
    void drag(const std::string& picture, Vec2 to) { drag(centreOf(picture), to); }
    Vec2 centreOf(const std::string& picture) const { return windowBox(sprite(picture)).centre(); }

    // Only what is drawn counts, back to front. A '*' in a pattern stands for anything.
    std::vector<const Sprite*> sprites(const std::string& pattern = "*") const;
    // The frontmost match. It throws if there is none, which fails the test.
    const Sprite& sprite(const std::string& pattern) const;
    bool shows(const std::string& pattern) const { return !sprites(pattern).empty(); }
    Texts pictures(const std::string& pattern = "*") const;
    std::vector<Vec2> centresOf(const std::string& pattern) const;
    Texts labels() const;
    // The files of the particle systems.
    Texts particles() const;

    template <class Kind>
    std::vector<const Kind*> drawn() const {
        std::vector<const Kind*> found;
        for (const Node* node : drawnNodes()) {
            if (const auto* match = dynamic_cast<const Kind*>(node)) found.push_back(match);
        }
        return found;
    }
};

std::string readFile(const std::filesystem::path& path);
// The names of what is in the folder, in order.
std::vector<std::string> namesIn(const std::filesystem::path& folder);

void PrintTo(Color color, std::ostream* out);
void PrintTo(Vec2 point, std::ostream* out);
void PrintTo(const Rect& box, std::ostream* out);

// For `takeTimed`: that file, within about a frame of that time.
inline auto Heard(const std::string& file, double time) {
    return testing::AllOf(testing::Field(&DeviceEvent::detail, file),
                          testing::Field(&DeviceEvent::time, testing::DoubleNear(time, 0.025)));
}

MATCHER_P2(IsWithin, distance, point, "") { return (arg - point).length() <= distance; }

inline auto IsNear(Vec2 point, float distance = 0.5f) { return IsWithin(distance, point); }

}  // namespace tamblo
