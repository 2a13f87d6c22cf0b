/*
 * Makes Actions out of descriptions and performs them. An Action keeps a shared, const
 * description, and begin() gives a new Run with the progress of one performance, so the same
 * Action can run many times over. Time is handed down through advance, and each finished run hands
 * back what it did not use, so that a sequence loses no part of a frame between its steps. The
 * containers look at `stopped` after each part and return at once when it is set.
 */
#include "engine/actions.h"

#include <algorithm>

#include "engine/sprite.h"

namespace tamblo {
namespace {

using Context = Action::Context;
using LeftOver = std::optional<double>;

// Sixty sixtieths must make a second, whatever rounding does to them.
constexpr double kRounding = 1e-5;

// An action whose every run is a `Run` made from the same, shared description.
template <class Run, class Description>
Action actionOf(Description description) {
    // Copies of the Action share one description through the pointer, so copying an action with a
    // long list of steps stays cheap.
    return Action([shared = std::make_shared<const Description>(std::move(description))] {
        return std::make_unique<Run>(shared);
    });
}

template <class Description>
class DescribedRun : public Action::Run {
public:
    explicit DescribedRun(std::shared_ptr<const Description> shared) : what(std::move(shared)) {}

protected:
    const std::shared_ptr<const Description> what;
};

struct Tween {
    double seconds;
    std::function<Progress(Node&)> begin;
};

class TweenRun : public DescribedRun<Tween> {
public:
    using DescribedRun::DescribedRun;

    LeftOver advance(const Context& context, double seconds) override {
        if (!progress_) progress_ = what->begin(context.node);
        elapsed_ += seconds;
        // With a duration of 0 this test is false at once, so the division below never has a zero
        // divisor.
        if (elapsed_ < what->seconds - kRounding) {
            progress_(static_cast<float>(elapsed_ / what->seconds));
            return std::nullopt;
        }
        // The last call gets exactly 1, however far the frame overshoots, so the node ends on its
        // target.
        progress_(1);
        // A tween of 0.3 s that stands at 0.29 and gets 0.02 leaves 0.01 for the next step. One
        // that ends early within the rounding would give a negative rest without the max.
        return std::max(0.0, elapsed_ - what->seconds);
    }

private:
    Progress progress_;
    double elapsed_ = 0;
};

class InstantRun : public DescribedRun<std::function<void(Node&)>> {
public:
    using DescribedRun::DescribedRun;

    LeftOver advance(const Context& context, double seconds) override {
        (*what)(context.node);
        // Takes no time, so several such steps in a row run within one frame.
        return seconds;
    }
};

class EveryFrameRun : public DescribedRun<std::function<bool(float)>> {
public:
    using DescribedRun::DescribedRun;

    LeftOver advance(const Context&, double seconds) override {
        // The step has had the whole frame, so what follows it in a sequence begins in the same
        // frame with 0 seconds.
        return (*what)(static_cast<float>(seconds)) ? LeftOver() : LeftOver(0);
    }
};

// A node that has left the scene gets no more time, but its steps without duration still run.
double timeFor(const Context& context, double leftOver) {
    return context.node.isInRunningScene() ? leftOver : 0;
}

class SequenceRun : public DescribedRun<std::vector<Action>> {
public:
    using DescribedRun::DescribedRun;

    LeftOver advance(const Context& context, double seconds) override {
        for (; index_ < what->size(); ++index_) {
            if (!step_) step_ = (*what)[index_].begin();
            const LeftOver left = step_->advance(context, seconds);
            // A callback inside the step may have stopped the whole sequence, and then no later
            // step may begin.
            if (!left || context.stopped) return std::nullopt;
            step_.reset();
            // After a removeSelf that took the node out of the scene, a call that follows still
            // runs, while a delay gets 0 seconds and holds up the rest.
            seconds = timeFor(context, *left);
        }
        // An empty sequence comes straight here and gives all its time back.
        return seconds;
    }

private:
    std::size_t index_ = 0;
    std::unique_ptr<Run> step_;
};

class SpawnRun : public Action::Run {
public:
    explicit SpawnRun(const std::shared_ptr<const std::vector<Action>>& parts) {
        for (const Action& part : *parts) running_.push_back(part.begin());
    }

    LeftOver advance(const Context& context, double seconds) override {
        double leastLeft = seconds;
        for (std::unique_ptr<Run>& part : running_) {
            const LeftOver left = part->advance(context, seconds);
            if (context.stopped) return std::nullopt;
            if (!left) continue;
            // The part that ends last has the least time left: with rests of 0.02 and 0.07 the
            // spawn gives back 0.02. Parts that ended in earlier frames are gone from the list and
            // have no say.
            leastLeft = std::min(leastLeft, *left);
            part.reset();
        }
        // Finished parts are only set to null in the loop, since erasing them there would upset
        // the iteration.
        std::erase(running_, nullptr);
        return running_.empty() ? LeftOver(leastLeft) : std::nullopt;
    }

private:
    std::vector<std::unique_ptr<Run>> running_;
};

class ForeverRun : public DescribedRun<Action> {
public:
    using DescribedRun::DescribedRun;

    LeftOver advance(const Context& context, double seconds) override {
        while (true) {
            // Tells a round begun in this pass from one carried over from an earlier frame, which
            // may end and give back the whole frame without being a round that takes no time.
            const bool isFresh = !round_;
            if (isFresh) round_ = what->begin();
            const LeftOver left = round_->advance(context, seconds);
            if (!left || context.stopped) break;
            round_.reset();
            // A round that takes no time runs once a frame, or the frame would never end.
            if (isFresh && *left >= seconds) break;
            // A round of 0.1 s in a frame of 0.25 s runs twice and begins a third time with 0.05
            // s. With 0 seconds the next round either goes on or counts as taking no time, so the
            // loop ends both ways.
            seconds = timeFor(context, *left);
        }
        return std::nullopt;
    }

private:
    std::unique_ptr<Run> round_;
};

Action instant(std::function<void(Node&)> step) { return actionOf<InstantRun>(std::move(step)); }

// Sets the position outright from the stored start, so of two moves running on one node at the
// same time, the one that advances last in a frame wins. The node is held by reference and must
// outlive the run.
Progress moving(Node& node, Vec2 to) {
    return [&node, from = node.position(), to](float share) {
        node.setPosition(lerp(from, to, share));
    };
}

Progress turning(Node& node, float from, float to) {
    return [&node, from, to](float share) { node.setRotation(std::lerp(from, to, share)); };
}

}  // namespace

Action tween(float seconds, std::function<Progress(Node&)> begin) {
    return actionOf<TweenRun>(Tween{seconds, std::move(begin)});
}

Action everyFrame(std::function<bool(float)> step) {
    return actionOf<EveryFrameRun>(std::move(step));
}

Action moveTo(float seconds, Vec2 position) {
    return tween(seconds, [=](Node& node) { return moving(node, position); });
}

Action moveBy(float seconds, Vec2 offset) {
    return tween(seconds, [=](Node& node) { return moving(node, node.position() + offset); });
}

Action jumpTo(float seconds, Vec2 position, float height) {
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.position()](float share) {
            // The parabola adds nothing at either end and the full height midway: for a height of
            // 40 it adds 30 at share 0.25 and 40 at 0.5.
            node.setPosition(lerp(from, position, share) +
                             Vec2{0, 4 * height * share * (1 - share)});
        };
    });
}

Action scaleTo(float seconds, float scale) { return scaleTo(seconds, scale, scale); }

Action scaleTo(float seconds, float scaleX, float scaleY) {
    return tween(seconds, [to = Vec2{scaleX, scaleY}](Node& node) {
        return [&node, from = node.scale(), to](float share) {
            const Vec2 now = lerp(from, to, share);
            node.setScale(now.x, now.y);
        };
    });
}

Action rotateTo(float seconds, float degrees) {
    return tween(seconds, [=](Node& node) {
        // The remainder lies between -180 and 180, and the start is shifted by whole turns to suit
        // it. From 350 to 10 the difference of -340 becomes 20, so the node turns from -10 to 10
        // and ends on the angle asked for.
        return turning(node, degrees - std::remainder(degrees - node.rotation(), 360.0f), degrees);
    });
}

Action rotateBy(float seconds, float degrees) {
    return tween(seconds, [=](Node& node) {
        return turning(node, node.rotation(), node.rotation() + degrees);
    });
}

Action fadeTo(float seconds, int opacity) {
    return tween(seconds, [to = static_cast<float>(opacity)](Node& node) {
        return [&node, from = static_cast<float>(node.opacity()), to](float share) {
            node.setOpacity(static_cast<int>(std::lround(std::lerp(from, to, share))));
        };
    });
}

Action delay(float seconds) {
    // The progress does nothing but must be there, since TweenRun calls it.
    return tween(seconds, [](Node&) { return [](float) {}; });
}

Action animate(std::vector<std::string> pictures, float secondsPerFrame) {
    std::vector<Action> steps;
    for (std::string& picture : pictures) {
        steps.push_back(instant([file = std::move(picture)](Node& node) {
            if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->setPicture(file);
        }));
        // The last picture gets its time too, so three pictures at 0.1 s take 0.3 s.
        steps.push_back(delay(secondsPerFrame));
    }
    return sequence(std::move(steps));
}

Action show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action flipX(bool flipped) {
    return instant([=](Node& node) {
        if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->setFlippedX(flipped);
    });
}

Action removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

Action call(std::function<void()> callback) {
    return instant([callback = std::move(callback)](Node&) { callback(); });
}

Action sequence(std::vector<Action> steps) { return actionOf<SequenceRun>(std::move(steps)); }

Action spawn(std::vector<Action> parts) { return actionOf<SpawnRun>(std::move(parts)); }

Action repeat(int times, const Action& round) {
    // No rounds give an empty sequence, which ends at once. The number must not be negative, as
    // the cast would make it a huge size.
    return sequence(std::vector<Action>(static_cast<std::size_t>(times), round));
}

Action repeatForever(Action round) { return actionOf<ForeverRun>(std::move(round)); }

}  // namespace tamblo
