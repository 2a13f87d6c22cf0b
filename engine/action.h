// An Action describes a change over time. It is a value: it can be copied, kept and run on any
// number of nodes. The functions in actions.h make them.
#pragma once

#include <functional>
#include <memory>
#include <optional>

namespace tamblo {

class Node;

class Action {
public:
    struct Context {
        Node& node;
        // Turns true as soon as a callback stops the action that it belongs to.
        const bool& stopped;
    };

    // One performance of an action.
    class Run {
    public:
        virtual ~Run() = default;
        // Gives the time left over once it has finished, and nothing while it goes on.
        virtual std::optional<double> advance(const Context& context, double seconds) = 0;
    };

    explicit Action(std::function<std::unique_ptr<Run>()> begin) : begin_(std::move(begin)) {}

    std::unique_ptr<Run> begin() const { return begin_(); }

private:
    std::function<std::unique_ptr<Run>()> begin_;
};

}  // namespace tamblo
