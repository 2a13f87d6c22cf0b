/*
 * Drives the game in frames: advance runs the deferred callbacks, brings in a waiting scene, moves
 * its tasks, and then lets go of removed nodes and flushes the settings. draw paints whatever
 * scene is running.
 */
#include "engine/director.h"

#include <algorithm>
#include <utility>

#include "engine/painter.h"

namespace tamblo {
namespace {

// After a stall the game goes on from where it was, and does not leap ahead.
constexpr double kLongestFrame = 0.25;

Director* current = nullptr;

}  // namespace

Director& director() { return *current; }

Director::Director(Platform platform)
    : platform_(std::move(platform)),
      settings_(platform_.files.writableFolder() / "settings.txt"),
      textures_(platform_.graphics) {
    clearLeftovers(platform_.files.writableFolder());
    current = this;
}

Director::~Director() {
    runDeferred();
    settings_.flush();
    waiting_.reset();
    running_.reset();
    removed_.clear();
    // Comes last, so that director() still works while the callbacks run and the scenes are
    // destroyed.
    current = nullptr;
}

void Director::runScene(std::shared_ptr<Scene> scene) { waiting_ = std::move(scene); }

void Director::advance(double seconds) {
    if (stopped_) return;
    runDeferred();
    if (waiting_) {
        running_ = std::exchange(waiting_, nullptr);
        if (platform_.onSceneStart) platform_.onSceneStart(*running_);
    }
    seconds = std::clamp(seconds, 0.0, kLongestFrame);
    time_ += seconds;
    if (running_) Tasks::advanceAll(*running_, seconds);
    removed_.clear();
    settings_.flush();
}

void Director::draw(Texture* target) {
    Painter painter(platform_.graphics, target);
    platform_.graphics.clear(kBlack);
    if (running_) painter.paint(*running_);
}

void Director::runDeferred() {
    // The exchange empties the list first, so a callback that defers another adds it to the new
    // list, for the next call, and does not disturb this loop.
    for (const auto& callback : std::exchange(deferred_, {})) callback();
}

}  // namespace tamblo
