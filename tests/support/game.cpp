/*
 * Launches the game on a simulated device and turns what it does and draws into plain values that
 * tests can compare. The device hands each event to `note`, which stores it in the diary until one
 * of the `take` calls removes it or `forgetEvents` clears them. The questions about pictures all
 * go through `sprites`, which filters what is drawn at the moment of the call.
 */
#include "tests/support/game.h"

#include <fnmatch.h>

#include <fstream>
#include <sstream>

#include "engine/particle_system.h"
#include "tools/screens.h"

namespace tamblo {
namespace {

// `std::invoke` lets `describe` be a lambda or a pointer to a member, and lets the items be
// objects or pointers to them.
template <class Items, class Describe>
Texts describeEach(const Items& items, const Describe& describe) {
    Texts texts;
    for (const auto& item : items) texts.push_back(std::invoke(describe, item));
    return texts;
}

DeviceOptions deviceFor(const GameOptions& options) {
    return {options.size, options.assets.empty() ? TAMBLO_ASSET_FOLDER : options.assets,
            options.data};
}

}  // namespace

Diary::Diary(bool filesMayBeMissing) : filesMayBeMissing_(filesMayBeMissing) {
    // Several games may run in one process, and each must start as a new process would.
    for (const NamedGlobal& global : allGlobals()) *global.value = 0;
}

void Diary::note(const DeviceEvent& event) {
    // The failure does not stop the test, and the event is still stored below, so `takeMissing`
    // lists it too.
    if (event.kind == "missing" && !filesMayBeMissing_)
        ADD_FAILURE() << "The pack lacks " << event.detail;
    events_.push_back(event);
}

Texts Diary::takeEvents() {
    return describeEach(std::exchange(events_, {}),
                        [](const DeviceEvent& event) { return event.kind + " " + event.detail; });
}

std::vector<DeviceEvent> Diary::takeTimed(const std::string& kind) {
    std::vector<DeviceEvent> taken;
    // The exchange empties `events_` first, so the loop can put the other kinds back while it
    // walks the old list. Order is kept on both sides: from effect a, music b, effect c, taking
    // "effect" gives a, c and leaves b.
    for (DeviceEvent& event : std::exchange(events_, {}))
        (event.kind == kind ? taken : events_).push_back(std::move(event));
    return taken;
}

Texts Diary::take(const std::string& kind) {
    return describeEach(takeTimed(kind), &DeviceEvent::detail);
}

// `Diary` is the first base, so the globals are zero and the event list exists before the device
// starts and can call `note`.
Game::Game(const GameOptions& options)
    : Diary(!options.assets.empty()),
      SimulatedDevice(deviceFor(options), options.seed,
                      [this](const DeviceEvent& event) { note(event); }) {}

Game::Game(void (*navigate)(), const GameOptions& options) : Game(options) {
    // The delegated constructor has already launched the game, so its events are dropped before
    // the screen opens.
    forgetEvents();
    open(navigate);
}

std::vector<const Sprite*> Game::sprites(const std::string& pattern) const {
    std::vector<const Sprite*> found = drawn<Sprite>();
    std::erase_if(found, [&](const Sprite* sprite) {
        // `fnmatch` returns 0 for a match. With no flags, '*' also matches a slash, and '?' and
        // '[' are special as well.
        return fnmatch(pattern.c_str(), sprite->picture().c_str(), 0) != 0;
    });
    return found;
}

const Sprite& Game::sprite(const std::string& pattern) const {
    const std::vector<const Sprite*> found = sprites(pattern);
    if (found.empty()) throw std::runtime_error(sceneName() + " does not show " + pattern);
    return *found.back();
}

Texts Game::pictures(const std::string& pattern) const {
    return describeEach(sprites(pattern), &Sprite::picture);
}

std::vector<Vec2> Game::centresOf(const std::string& pattern) const {
    std::vector<Vec2> centres;
    for (const Sprite* each : sprites(pattern)) centres.push_back(windowBox(*each).centre());
    return centres;
}

Texts Game::labels() const { return describeEach(drawn<Label>(), &Label::text); }

Texts Game::particles() const {
    return describeEach(drawn<ParticleSystem>(), &ParticleSystem::file);
}

std::string readFile(const std::filesystem::path& path) {
    std::ostringstream bytes;
    // A file that cannot be opened gives an empty string, just as an empty file does.
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename());
    // A directory iterator promises no order, so the names are sorted to compare the same on every
    // machine.
    std::ranges::sort(names);
    return names;
}

void PrintTo(Color color, std::ostream* out) {
    *out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ")";
}

void PrintTo(Vec2 point, std::ostream* out) { *out << "(" << point.x << ", " << point.y << ")"; }

void PrintTo(const Rect& box, std::ostream* out) {
    *out << box.size.width << " by " << box.size.height << " from ";
    PrintTo(box.origin, out);
}

}  // namespace tamblo
