/*
 * Measures start-up time and memory by running this same executable again as a child and reading
 * its standard output through a pipe. The child writes one '!' at its first frame and then lines
 * of three numbers. The parent times the arrival of the mark and collects the lines until the
 * output ends, so a change to what one side prints needs the same change in what the other reads.
 */
#include "tools/bench/probes.h"

#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <iostream>

#include "app/navigation.h"
#include "tools/bench/bare_window.h"
#include "tools/bench/bench_game.h"

namespace tamblo {
namespace {

constexpr int kTours = 10;
// Long enough for each stop to have been played once, so that what stays loaded has been loaded.
constexpr double kWarmUpSeconds = 20 * 60;
constexpr double kHourSeconds = 60 * 60;

// The flush matters: output to a pipe is buffered, and an unflushed mark would arrive with later
// output and lengthen the measured time.
void reportFirstFrame() { std::cout << '!' << std::endl; }

// In megabytes, from the kernel's figures in kilobytes.
double statusFigure(const std::string& name) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != name + ":";) {
    }
    // Stays 0 if the name was not found, since a failed stream leaves it alone. A figure of 20480
    // gives 20.
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

void reportMemory() {
    // Large blocks that malloc maps on their own are counted in hblkhd and not in uordblks, hence
    // the sum.
    const struct mallinfo2 heap = mallinfo2();
    std::cout << statusFigure("VmHWM") << " " << statusFigure("VmRSS") << " "
              << static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20) << std::endl;
}

// On the hub, where the game rests between two activities.
void reportMemoryAtRest(BenchGame& game) {
    SceneManager::OnLevelScreenScrollView();
    game.skip(5);
    reportMemory();
}

}  // namespace

ProbeReport startProbe(const std::string& name, Size size) {
    // The process id is written out because /proc/self would mean the shell that popen starts.
    // With exec the child takes that shell's place.
    const std::string command = "exec /proc/" + std::to_string(getpid()) + "/exe --probe " + name +
                                " --size " + std::to_string(std::lround(size.width)) + "x" +
                                std::to_string(std::lround(size.height));
    const auto start = std::chrono::steady_clock::now();
    std::FILE* output = popen(command.c_str(), "r");
    if (!output) throw UserError("the probe '" + name + "' could not be started");

    ProbeReport report;
    // Blocks until the mark arrives, and removes it so that fscanf starts at the numbers.
    std::fgetc(output);
    report.secondsToFirstFrame =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (Memory now;
         std::fscanf(output, "%lf %lf %lf", &now.peak, &now.resident, &now.allocated) == 3;)
        report.memory.push_back(now);
    if (pclose(output) != 0) throw UserError("the probe '" + name + "' failed");
    return report;
}

void runProbe(const std::string& name, Size size) {
    if (name == "bare") {
        showBareWindow(defaultAssetFolder() / kFloorPicture, reportFirstFrame);
        return reportMemory();
    }
    BenchGame game(size);
    game.drawFrame();
    reportFirstFrame();
    // The name "start" matches no branch from here on, so that probe ends after its first frame.
    for (int number = 0; name == "tours" && number < kTours; ++number) {
        game.tour();
        reportMemory();
    }
    if (name == "stamps") {
        SceneManager::OnPlayArea_Fruit();
        game.skip(1);
        reportMemory();
        game.openPaintedPage();
        reportMemory();
    }
    if (name == "play") {
        game.playAtRandom(kWarmUpSeconds);
        reportMemoryAtRest(game);
        game.playAtRandom(kHourSeconds);
        reportMemoryAtRest(game);
    }
}

}  // namespace tamblo
