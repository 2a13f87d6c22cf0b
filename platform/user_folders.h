// Where a desktop user's files belong.
#pragma once

#include <filesystem>

namespace tamblo {

std::filesystem::path userDataFolder();
std::filesystem::path userPicturesFolder();

}  // namespace tamblo
