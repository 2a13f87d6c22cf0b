// The folders of a run: the pack, which is only read, the folder that the game may write, and in
// it a folder of the run's own, which goes with the run.
#pragma once

#include <functional>

#include "engine/files.h"

namespace tamblo {

class AssetFolder final : public Files {
public:
    using Report = std::function<void(const std::string& file)>;

    // `onMissing` learns the name of each asset that turns out to be missing or broken.
    AssetFolder(std::filesystem::path assets, std::filesystem::path writable, Report onMissing);
    AssetFolder(const AssetFolder&) = delete;
    AssetFolder& operator=(const AssetFolder&) = delete;

    const std::filesystem::path& folder() const { return assets_; }
    std::filesystem::path pathOf(const std::string& file) const { return assets_ / file; }
    // The first bytes of an asset; fewer if it is shorter or missing.
    std::string readStart(const std::string& file, std::size_t count) const;
    void reportMissing(const std::string& file) const { onMissing_(file); }

    PropertyList readPropertyList(const std::string& file) override;
    std::filesystem::path writableFolder() const override { return writable_; }
    std::filesystem::path handOverFolder() const override { return handOver_.path(); }
    bool handOver(const std::string& file, std::string_view bytes,
                  std::error_code& error) override {
        return handOver_.write(file, bytes, error);
    }

private:
    std::filesystem::path assets_;
    std::filesystem::path writable_;
    RunFolder handOver_;
    Report onMissing_;
};

}  // namespace tamblo
