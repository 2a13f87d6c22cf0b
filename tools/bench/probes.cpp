#include "tools/bench/probes.h"

#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iostream>

#include "app/navigation.h"
#include "tools/bench/bare_window.h"
#include "tools/bench/bench_game.h"

namespace tamblo {
namespace {

constexpr int kTours = 10;

void reportFirstFrame() { std::cout << '!' << std::endl; }

void reportMemory() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    const struct mallinfo2 heap = mallinfo2();
    std::cout << kilobytes / 1024 << " "
              << static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20) << std::endl;
}

}  // namespace

ProbeReport startProbe(const std::string& name) {
    const std::string command = "exec /proc/" + std::to_string(getpid()) + "/exe --probe " + name;
    const auto start = std::chrono::steady_clock::now();
    std::FILE* output = popen(command.c_str(), "r");
    if (!output) throw UserError("the probe '" + name + "' could not be started");

    ProbeReport report;
    std::fgetc(output);
    report.secondsToFirstFrame =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (Memory now; std::fscanf(output, "%lf %lf", &now.peak, &now.allocated) == 2;)
        report.memory.push_back(now);
    if (pclose(output) != 0) throw UserError("the probe '" + name + "' failed");
    return report;
}

void runProbe(const std::string& name) {
    if (name == "bare") {
        showBareWindow(defaultAssetFolder() / kFloorPicture, reportFirstFrame);
        return reportMemory();
    }
    BenchGame game;
    game.drawFrame();
    reportFirstFrame();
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
}

}  // namespace tamblo
