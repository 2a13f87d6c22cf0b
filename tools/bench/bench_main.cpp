// tamblo-bench: the game's speed and memory on software OpenGL, each figure beside a floor that is
// measured in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <iostream>

#include "app/navigation.h"
#include "common/activity_scene.h"
#include "tools/bench/bench_game.h"
#include "tools/bench/probes.h"

namespace tamblo {
namespace {

// Bare and game starts take turns this many times, and the quickest of each is kept.
constexpr int kStarts = 9;
constexpr int kRepetitions = 5;
// The long play is drawn at the size that the game is designed for, and at a wide phone's, where
// each buffer of the window's size is 3.6 times as large.
constexpr Size kPlaySizes[] = {{1136, 640}, {2400, 1080}};

// The floor for the screens: the game's own engine with nothing but one picture to show. The
// textures are cleared at each opening, so that every timed one has to load the picture again.
class OnlyABackground final : public ActivityScene {
public:
    static void open() {
        director().textures().clear();
        director().runScene(create<OnlyABackground>());
    }

private:
    void setUp() override { addBackground(kFloorPicture); }
};

// Keeps each benchmark's best time, in milliseconds: other programs can only add to it.
class BestTimes final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Repetitions also bring summary rows, such as the mean, which must not be taken for
            // measured times.
            if (run.run_type != Run::RT_Iteration) continue;
            // A name seen for the first time starts at infinity, so its first run always replaces
            // that. Later repetitions can only lower it.
            double& best = times_.try_emplace(run.run_name.function_name, INFINITY).first->second;
            best = std::min(best, run.GetAdjustedRealTime());
        }
    }

    // Throws if nothing was measured under that name, so a name here must match the one given to
    // `measure`.
    double of(const std::string& name) const { return times_.at(name); }
    // The slowest of those whose names start so, without that start.
    std::pair<std::string, double> slowest(const std::string& start) const {
        // With the start "frame of ", the entry "frame of Music_Intrument 3" comes back as
        // "Music_Intrument 3". The "of " keeps "frame floor" out of the contest.
        std::pair<std::string, double> worst{"", 0};
        for (const auto& [name, time] : times_) {
            if (name.starts_with(start) && time > worst.second)
                worst = {name.substr(start.size()), time};
        }
        return worst;
    }

private:
    std::map<std::string, double> times_;
};

using Step = std::function<void()>;

// Only registers the benchmark, which runs later, so the steps are copied into it. Each repetition
// calls `prepare` once, outside the timing, and then `timed` for the given number of iterations.
void measure(const std::string& name, int iterations, const Step& prepare, const Step& timed) {
    benchmark::RegisterBenchmark(name.c_str(),
                                 [=](benchmark::State& state) {
                                     prepare();
                                     for (auto _ : state) timed();
                                 })
        ->Iterations(iterations)
        ->Repetitions(kRepetitions)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
}

void measureFrames(BenchGame& game, const std::string& name, const Step& open) {
    measure(
        name, 30,
        [&game, open] {
            open();
            // Six seconds of the game's time, so that the entrance is over and the timed frames
            // show the screen at rest.
            game.skip(6);
        },
        [&game] { game.drawFrame(); });
}

void measureScreen(BenchGame& game, const std::string& name, const Step& open) {
    measureFrames(game, "frame " + name, open);
    // Nothing is prepared, and the first frame belongs to the timed step, so that work put off
    // until drawing counts as part of the opening.
    measure(
        "open " + name, 3, [] {},
        [&game, open] {
            open();
            game.drawFrame();
        });
}

BestTimes measureInProcess() {
    // The registered steps hold a reference to this game, so it must live until the benchmarks
    // have run.
    BenchGame game;
    measureScreen(game, "floor", OnlyABackground::open);
    for (const auto& [name, open] : tourStops()) measureScreen(game, "of " + name, open);
    measureFrames(game, "empty page", SceneManager::OnPlayArea_Fruit);
    measureFrames(game, "painted page", [&] { game.openPaintedPage(); });

    BestTimes times;
    benchmark::RunSpecifiedBenchmarks(&times);
    return times;
}

// A floor of 4 ms and a measured 10 ms print as 2.50 times. The target is only shown beside it,
// and nothing here fails when it is missed.
void printRatio(const std::string& what, double floor, double measured, double target) {
    std::printf("| %s | %.1f ms | %.1f ms | %.2f times | at most %g times |\n", what.c_str(), floor,
                measured, measured / floor, target);
}

// The sign is printed as well, so 100 MB against 98.5 MB reads -1.5 MB.
void printExcess(const char* what, double floor, double measured, const char* target) {
    std::printf("| %s | %.1f MB | %.1f MB | %+.1f MB | %s |\n", what, floor, measured,
                measured - floor, target);
}

void reportStartAndMemory() {
    double bareStart = INFINITY, gameStart = INFINITY;
    for (int i = 0; i < kStarts; ++i) {
        // Taking turns lets a slow spell of the machine fall on both sides alike.
        bareStart = std::min(bareStart, startProbe("bare").secondsToFirstFrame);
        gameStart = std::min(gameStart, startProbe("start").secondsToFirstFrame);
    }
    printRatio("start to the hub's first frame", 1000 * bareStart, 1000 * gameStart, 1.5);

    const Memory bare = startProbe("bare").memory.at(0);
    const std::vector<Memory> tours = startProbe("tours").memory;
    printExcess("peak memory over ten tours", bare.peak, tours.back().peak, "at most 60 MB more");
    // The floor here is the game itself after its first tour, so what stays loaded after one round
    // is not counted as growth.
    printExcess("memory in use after the tenth tour, against the first", tours.front().allocated,
                tours.back().allocated, "no growth");

    const std::vector<Memory> page = startProbe("stamps").memory;
    printExcess("peak memory with 100,000 stamps", page.front().peak, page.back().peak,
                "at most 40 MB more");

    for (const Size size : kPlaySizes) {
        const std::vector<Memory> play = startProbe("play", size).memory;
        const std::string what = "resident memory after 80 minutes of play at " +
                                 std::to_string(std::lround(size.width)) + "x" +
                                 std::to_string(std::lround(size.height)) + ", against after 20";
        printExcess(what.c_str(), play.front().resident, play.back().resident, "at most 2 MB more");
    }
}

void reportFrames() {
    const BestTimes times = measureInProcess();
    // The name and the time belong to the same screen. The slowest to draw and the slowest to open
    // are sought separately, and may differ.
    const auto [heaviest, frame] = times.slowest("frame of ");
    printRatio("a frame of the heaviest screen (" + heaviest + ")", times.of("frame floor"), frame,
               4);
    const auto [slowest, opening] = times.slowest("open of ");
    printRatio("opening the heaviest screen (" + slowest + ")", times.of("open floor"), opening, 6);
    printRatio("a frame with 100,000 stamps", times.of("empty page"), times.of("painted page"),
               1.5);
}

void run(CommandLine line) {
    // These three replace what the environment says, and must come before SDL starts. The shader
    // cache setting below gives way to a value that is already there.
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", true);
    // As in the game that it measures, which leaves the user's cache alone.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", false);
    // A probe returns before the table's heading is printed, so its output holds none of the
    // table.
    if (const auto probe = line.takeValue("--probe"))
        return runProbe(*probe, line.takeDeviceOptions().size);
    if (line.takeFlag("--help")) {
        std::cout << "Usage: tamblo-bench\nIt takes a few minutes, and prints a table.\n";
        return;
    }
    line.expectNothingElse();

    // Each row appears as soon as it is finished, even when the output goes to a file or a pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::puts("| | floor | measured | against the floor | target |\n|---|---|---|---|---|");
    reportStartAndMemory();
    reportFrames();
}

}  // namespace
}  // namespace tamblo

int main(int argc, char** argv) {
    return tamblo::runProgram("tamblo-bench", tamblo::run, {argc, argv});
}
