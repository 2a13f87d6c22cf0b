// Where a desktop user's files belong.
#pragma once

#include <filesystem>

namespace tamblo {

// Each is empty where no home folder can be found.
std::filesystem::path userDataFolder();
std::filesystem::path userPicturesFolder();

}  // namespace tamblo
