/*
 * Loads sprites by name through one cache held for the whole run. MarkerIcon only adds the
 * "marker_" prefix, so marker icons share GameSprite's cache and its failure handling.
 */
#include "game/scenes/game_sprites.h"

#include <fstream>
#include <iterator>
#include <map>

#include "engine/core/debug.h"
#include "engine/render/texture.h"
#include "game/core/catalogue_file.h"

namespace game {
using namespace engine;

std::shared_ptr<Sprite> GameSprite(const std::string& file) {
    static std::map<std::string, std::shared_ptr<Sprite>> loaded;
    if (auto it = loaded.find(file); it != loaded.end()) return it->second;
    // The empty slot enters the map before the file is read, so a failed load is remembered as
    // null and neither retried nor logged again. The reference stays valid because std::map does
    // not move its elements.
    std::shared_ptr<Sprite>& slot = loaded[file];
    std::string path;
    try {
        path = CatalogueFile::DataDirectory() + "/sprites/" + file + ".png";
    } catch (const CatalogueError& e) {
        Debug::LogWarning(std::string("sprite ") + file + ": " + e.what());
        return slot;
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto texture = std::make_shared<Texture2D>(1, 1);
    texture->name = file;
    texture->wrapMode = TextureWrapMode::Clamp;
    if (!in.good() && !in.eof()) bytes.clear();
    if (bytes.empty() || !texture->LoadImage(bytes)) {
        Debug::LogWarning("sprite " + path + " could not be read; it shows as a flat colour");
        return slot;
    }
    slot = Sprite::Create(file, texture);
    return slot;
}

std::shared_ptr<Sprite> MarkerIcon(const std::string& icon) {
    return GameSprite("marker_" + icon);
}

}  // namespace game
