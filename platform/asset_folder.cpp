/*
 * Reads assets from the pack folder, either as leading raw bytes or as the key and value pairs of
 * a property list.
 */
#include "platform/asset_folder.h"

#include <fstream>
#include <pugixml.hpp>

namespace tamblo {

// handOver_ is built from the member, as the parameter has been moved from by then; writable_ must
// therefore stay declared before it.
AssetFolder::AssetFolder(std::filesystem::path assets, std::filesystem::path writable,
                         Report onMissing)
    : assets_(std::move(assets)),
      writable_(std::move(writable)),
      handOver_(writable_),
      onMissing_(std::move(onMissing)) {}

std::string AssetFolder::readStart(const std::string& file, std::size_t count) const {
    std::string bytes(count, '\0');
    std::ifstream stream(pathOf(file), std::ios::binary);
    stream.read(bytes.data(), static_cast<std::streamsize>(count));
    // gcount is 0 where the file did not open, which leaves an empty string.
    bytes.resize(static_cast<std::size_t>(stream.gcount()));
    return bytes;
}

PropertyList AssetFolder::readPropertyList(const std::string& file) {
    PropertyList properties;
    pugi::xml_document document;
    if (document.load_file(pathOf(file).c_str())) {
        for (const pugi::xml_node key : document.child("plist").child("dict").children("key")) {
            properties[key.child_value()] = key.next_sibling().child_value();
        }
    }
    // An unreadable file, malformed XML and a list without keys are all reported alike.
    if (properties.empty()) reportMissing(file);
    return properties;
}

}  // namespace tamblo
