// Runs the actions and scheduled callbacks of a scene's nodes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/action.h"

namespace tamblo {

// What one node has running.
class Tasks {
public:
    // An action has no name. A task with a name is a scheduled callback, which replaces any other
    // of that name and is neither stopped nor paused with the actions.
    void start(const Action& action, const std::string& name = {});
    // Stops all tasks of that name; with no name, all actions.
    void stop(const std::string& name = {});
    void setActionsPaused(bool paused) { actionsPaused_ = paused; }

    // Advances everything in the tree that was started before this call: first the actions, then
    // the callbacks, each in the order started.
    static void advanceAll(Node& root, double seconds);

private:
    struct Task {
        std::unique_ptr<Action::Run> run;
        std::string name;
        std::uint64_t serial;
        bool stopped = false;
    };

    std::vector<std::shared_ptr<Task>> tasks_;
    bool actionsPaused_ = false;
};

}  // namespace tamblo
