/*
 * Turns each line of a script into a call on a simulated device. A line is first parsed to its end
 * into a function, and only then is that function run, so a mistake is found before the line has
 * any effect. Events from the device and listings of nodes go to one output, where each line
 * starts with the device's time. A UserError from parsing or running a line passes through
 * replay(), which puts the line number in front.
 */
#include "tools/replay.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

#include "engine/label.h"
#include "engine/sprite.h"
#include "platform/simulated_device.h"
#include "tools/screens.h"

namespace tamblo {
namespace {

constexpr float kLargestNumber = 1e6f;

// The words of one line, taken from left to right.
class Words {
public:
    // Everything from '#' on is a remark. Without one, find returns npos and substr takes the
    // whole line.
    explicit Words(const std::string& line) : words_(line.substr(0, line.find('#'))) {}

    // Skips blanks first, so that "back" followed by spaces still counts as ended.
    bool atEnd() { return (words_ >> std::ws).eof(); }

    std::string word() {
        std::string next;
        if (!(words_ >> next)) throw UserError("something is missing at the end");
        return next;
    }

    template <class Number>
    Number number() {
        const std::string text = word();
        const std::optional<Number> value = parseNumber<Number>(text);
        // Written as a negated <= so that a NaN, which fails every such comparison, is refused
        // along with numbers that are too large.
        if (!value || !(std::abs(static_cast<float>(*value)) <= kLargestNumber))
            throw UserError("'" + text + "' is not a usable number");
        return *value;
    }

    // Braces evaluate from left to right, so x is read before y. Arguments in parentheses would
    // have no such order.
    Vec2 point() { return {number<float>(), number<float>()}; }

    template <class Named>
    const Named& oneOf(std::span<const Named> table, const std::string& kind) {
        // The result refers to an entry of the table itself, so it lives as long as the table
        // does.
        const std::string name = word();
        const auto found = std::ranges::find(table, name, &Named::name);
        if (found == table.end()) throw UserError("there is no " + kind + " '" + name + "'");
        return *found;
    }

private:
    std::istringstream words_;
};

std::string onOneLine(const std::string& text) {
    std::string line;
    for (const char letter : text) line += letter == '\n' ? "\\n" : std::string(1, letter);
    return line;
}

class Player {
public:
    // The callback keeps `this`, so a Player must stay where it was built.
    Player(const DeviceOptions& options, std::uint32_t seed, std::ostream& output)
        : output_(output), device_(options, seed, [this](const DeviceEvent& event) {
              startLine(event.time) << event.kind << " " << event.detail << "\n";
          }) {}

    // A bad line does nothing at all.
    void play(const std::string& line) {
        Words words(line);
        if (words.atEnd()) return;
        // With "tap 10 20 30" the step for the tap is made, the 30 is found left over, and the
        // error comes before the step runs.
        const std::function<void()> step = parse(words.word(), words);
        if (!words.atEnd()) throw UserError("'" + words.word() + "' is one word too many");
        step();
    }

private:
    // The captures read their words while the step is being made, not when it runs. A step that
    // read words later would escape the check for extra words in play().
    std::function<void()> parse(const std::string& command, Words& words) {
        if (command == "wait") return parseWait(words);
        if (command == "down") return parseTouch(TouchPhase::Began, words);
        if (command == "move") return parseTouch(TouchPhase::Moved, words);
        if (command == "up") return parseTouch(TouchPhase::Ended, words);
        if (command == "tap") return [this, point = words.point()] { device_.tap(point); };
        if (command == "drag") {
            const Vec2 from = words.point();
            return [this, from, to = words.point()] { device_.drag(from, to); };
        }
        if (command == "back") return [this] { device_.back(); };
        if (command == "set") {
            // Points at the game's own variable, so the step changes it directly.
            int* global = words.oneOf(allGlobals(), "global").value;
            return [global, value = words.number<int>()] { *global = value; };
        }
        if (command == "open")
            return [this, open = words.oneOf(allScreens(), "screen").open] { device_.open(open); };
        if (command == "shot") return [this, file = words.word()] { saveScreenshot(file); };
        if (command == "nodes") return [this] { listNodes(); };
        throw UserError("there is no command '" + command + "'");
    }

    std::function<void()> parseWait(Words& words) {
        const double seconds = words.number<double>();
        if (seconds < 0) throw UserError("time does not run backwards");
        return [this, seconds] { device_.wait(seconds); };
    }

    std::function<void()> parseTouch(TouchPhase phase, Words& words) {
        const Vec2 point = words.point();
        // "down 10 20" means finger 0, and "down 10 20 1" means finger 1.
        const int finger = words.atEnd() ? 0 : words.number<int>();
        return [=, this] { device_.touch(phase, point, finger); };
    }

    void saveScreenshot(const std::string& file) {
        const std::string png = device_.screenshot();
        if (png.empty()) throw UserError("nothing can be drawn here; is Mesa's EGL installed?");
        if (std::error_code error; !replaceFile(file, png, error))
            throw UserError("'" + file + "' cannot be written: " + describe(error));
    }

    void listNodes() {
        for (const Node* node : device_.drawnNodes()) {
            if (const auto* sprite = dynamic_cast<const Sprite*>(node))
                listNode("sprite", *node, sprite->picture());
            if (const auto* label = dynamic_cast<const Label*>(node))
                listNode("label", *node, onOneLine(label->text()));
        }
        // Marks the end of the list, even an empty one, for a program that reads the output.
        startLine(device_.time()) << "end\n";
    }

    void listNode(const char* kind, const Node& node, const std::string& content) {
        const Rect box = windowBox(node);
        // The time is written with three decimals before the precision drops to one for the box:
        // its centre, width and height. The content comes last because it may hold spaces.
        startLine(device_.time()) << kind << std::setprecision(1) << " " << box.centre().x << " "
                                  << box.centre().y << " " << box.size.width << " "
                                  << box.size.height << " " << content << "\n";
    }

    std::ostream& startLine(double time) {
        // The precision is set for every line, since listNode leaves it at one.
        return output_ << std::fixed << std::setprecision(3) << time << " ";
    }

    // Must stay above device_: members are built in this order, and the device's callback writes
    // here.
    std::ostream& output_;
    SimulatedDevice device_;
};

}  // namespace

void replay(const DeviceOptions& options, std::uint32_t seed, std::istream& script,
            std::ostream& output) {
    Player player(options, seed, output);
    int number = 1;
    // Flushing before each read lets a program at the other end of a pipe see the results of one
    // line before it sends the next. It also ends the replay once the output fails. Blank lines
    // and remarks are counted too, so the number matches the script.
    for (std::string line; output.flush() && std::getline(script, line); ++number) {
        try {
            player.play(line);
        } catch (const UserError& error) {
            throw UserError("line " + std::to_string(number) + ": " + error.what());
        }
    }
}

}  // namespace tamblo
