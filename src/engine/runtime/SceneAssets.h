#pragma once
// The art and sounds a scene may use, so that the atlas keeps the pages of
// its sprites and the mixer the sounds it may play, and both let the rest
// go: what its objects name (active or not: a panel shown later), the frames
// of their animators, the tiles of their tilemaps, and the same of every
// template (prefab) they can make and the templates those make.
#include <string>
#include <vector>

namespace eng {

class Scene;

struct SceneAssets {
    std::vector<std::string> sprites;
    std::vector<std::string> clips;
};

SceneAssets sceneAssets(Scene& scene);

}  // namespace eng
