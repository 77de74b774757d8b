#pragma once
// The files a level names: tilesets, which are read, and tile images and
// file properties, of which only the name is used (a sprite, a clip, a
// template). A level in the assets may name files anywhere in the asset
// folders; a level elsewhere (--scene-file) reads tilesets in its own folder
// or below it, and names art in that folder or in the game's assets.
// Absolute paths, devices and paths that climb out of those folders are
// errors, so nothing else is ever opened.
#include <string>

#include "engine/io/AssetFiles.h"

namespace eng::tiled {

// The tileset file `source` names, relative to the level or tileset `from`.
// Throws LoadError naming where.
DataPath tilesetFile(const DataPath& from, const std::string& source, const std::string& where);

// The file a tile image or file property names, relative to `from`; what
// says which ("image", "the file"). Throws LoadError naming where.
DataPath namedFile(const DataPath& from, const std::string& path, const std::string& what, const std::string& where);

}  // namespace eng::tiled
