#include "engine/scheduler.h"

#include <algorithm>

#include "engine/node.h"

namespace tamblo {

void Tasks::start(const Action& action, const std::string& name) {
    static std::uint64_t started = 0;
    if (!name.empty()) stop(name);
    tasks_.push_back(std::make_shared<Task>(Task{action.begin(), name, ++started}));
}

void Tasks::stop(const std::string& name) {
    std::erase_if(tasks_, [&](const std::shared_ptr<Task>& task) {
        task->stopped = task->name == name;
        return task->stopped;
    });
}

void Tasks::advanceAll(Node& root, double seconds) {
    // Callbacks may stop any task, so the frame works from a list of its own. Nodes need no such
    // care: a removed node lives until the frame is over.
    struct Due {
        Node* node;
        Tasks* owner;
        std::shared_ptr<Task> task;
    };
    std::vector<Due> due;
    root.forEachWithBehaviour([&](Node& node, Node::Behaviour& behaviour) {
        for (const auto& task : behaviour.tasks.tasks_)
            due.push_back({&node, &behaviour.tasks, task});
    });
    std::ranges::sort(due, {}, [](const Due& entry) {
        return std::pair(!entry.task->name.empty(), entry.task->serial);
    });

    for (const auto& [node, owner, task] : due) {
        const bool held = owner->actionsPaused_ && task->name.empty();
        if (task->stopped || held || !node->isInRunningScene()) continue;
        if (task->run->advance({*node, task->stopped}, seconds)) std::erase(owner->tasks_, task);
    }
}

}  // namespace tamblo
