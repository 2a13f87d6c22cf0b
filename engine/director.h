// The engine's centre: it runs one scene at a time, frame by frame, on the services of a platform.
// The platform makes the one Director; the game reaches it through the functions at the bottom.
#pragma once

#include "engine/audio.h"
#include "engine/chance.h"
#include "engine/files.h"
#include "engine/scene.h"
#include "engine/settings.h"
#include "engine/texture_cache.h"

namespace tamblo {

struct Platform {
    Graphics& graphics;
    Audio& audio;
    Chance& chance;
    Files& files;
    // Told when a scene becomes the running one, before any of its actions move.
    std::function<void(const Scene&)> onSceneStart = {};
};

class Director {
public:
    explicit Director(Platform platform);
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;
    ~Director();

    // For the game.
    Size winSize() const { return platform_.graphics.viewSize(); }
    // The scene waits until the next frame, and then takes the place of the running one, if any.
    void runScene(std::shared_ptr<Scene> scene);
    Scene* runningScene() const { return running_.get(); }
    void setFrameInterval(double seconds) { frameInterval_ = seconds; }
    void stopFrames() { stopped_ = true; }
    void startFrames() { stopped_ = false; }
    TextureCache& textures() { return textures_; }
    Settings& settings() { return settings_; }

    // For the platform. A frame is advance, then draw; input arrives between frames.
    void advance(double seconds);
    // Draws on `target`, or on the view when it is null.
    void draw(Texture* target = nullptr);
    Input& input() { return input_; }
    double frameInterval() const { return frameInterval_; }

    // For the rest of the engine.
    const Platform& platform() const { return platform_; }
    Graphics& graphics() const { return platform_.graphics; }
    // Seconds of frames so far.
    double time() const { return time_; }
    bool acceptsInput() const { return running_ && !waiting_ && !stopped_; }
    void keepUntilFrameEnds(std::shared_ptr<Node> node) { removed_.push_back(std::move(node)); }
    // Runs the callback as the next frame begins, while the running scene is still alive.
    void defer(std::function<void()> callback) { deferred_.push_back(std::move(callback)); }

private:
    void runDeferred();

    Platform platform_;
    Settings settings_;
    TextureCache textures_;
    Input input_;
    std::shared_ptr<Scene> running_;
    std::shared_ptr<Scene> waiting_;
    std::vector<std::shared_ptr<Node>> removed_;
    std::vector<std::function<void()>> deferred_;
    double frameInterval_ = 1.0 / 60;
    double time_ = 0;
    bool stopped_ = false;
};

Director& director();
inline Audio& audio() { return director().platform().audio; }
inline Chance& chance() { return director().platform().chance; }
inline Settings& settings() { return director().settings(); }

}  // namespace tamblo
