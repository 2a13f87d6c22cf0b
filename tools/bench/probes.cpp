#include "tools/bench/probes.h"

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

void reportPeakMemory() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    std::cout << kilobytes / 1024 << std::endl;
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
    for (double megabytes; std::fscanf(output, "%lf", &megabytes) == 1;)
        report.peakMegabytes.push_back(megabytes);
    if (pclose(output) != 0) throw UserError("the probe '" + name + "' failed");
    return report;
}

void runProbe(const std::string& name) {
    if (name == "bare") {
        showBareWindow(defaultAssetFolder() / kFloorPicture, reportFirstFrame);
        return reportPeakMemory();
    }
    BenchGame game;
    game.drawFrame();
    reportFirstFrame();
    for (int number = 0; name == "tours" && number < kTours; ++number) {
        game.tour();
        reportPeakMemory();
    }
    if (name == "stamps") {
        SceneManager::OnPlayArea_Fruit();
        game.skip(1);
        reportPeakMemory();
        game.openPaintedPage();
        reportPeakMemory();
    }
}

}  // namespace tamblo
