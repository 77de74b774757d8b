// Reading a long level: tile collisions with box merging, and many objects.
#include <benchmark/benchmark.h>

#include "engine/loader/TiledReader.h"

namespace {

using nlohmann::json;

// A hilly map of width x 40 tiles with a marker every 4 columns.
json longMap(int width) {
    const int height = 40;
    json rect = {{"id", 1}, {"x", 0}, {"y", 0}, {"width", 32}, {"height", 32}, {"rotation", 0}, {"type", ""}};
    // A right triangle in the tile's own pixels, with y pointing down: it rises from the bottom
    // left corner to the top right one.
    json slope = {{"id", 1}, {"x", 0}, {"y", 0}, {"rotation", 0}, {"type", ""},
                  {"polygon", json::array({{{"x", 0}, {"y", 32}}, {{"x", 32}, {"y", 0}}, {{"x", 32}, {"y", 32}}})}};
    // The id counts from 0 within the tileset, while map cells hold firstgid + id. With firstgid
    // 1, cell value 1 is the full ground square, 2 is the slope and 0 is an empty cell.
    auto tile = [](int id, const char* image, const char* type, const json& shape) {
        return json{{"id", id},           {"image", image}, {"imagewidth", 32}, {"imageheight", 32}, {"type", type},
                    {"objectgroup", {{"objects", json::array({shape})}}}};
    };
    json tileset = {{"firstgid", 1},  {"name", "bench"}, {"tilewidth", 32}, {"tileheight", 32}, {"tilecount", 2},
                    {"columns", 0},   {"tiles", json::array({tile(0, "ground.svg", "Ground", rect),
                                                             tile(1, "slope.svg", "Ground", slope)})}};
    // Cells go in row by row, so the row loop has to stay the outer one.
    json data = json::array();
    for (int row = 0; row < height; ++row)
        for (int col = 0; col < width; ++col) {
            // The surface steps up one row every 7 columns and falls back after 35: columns 0 to 6
            // give 34, column 7 gives 33, column 28 gives 30 and column 35 gives 34 again. The top
            // row itself holds only a slope, in the first column of each step.
            int top = height - 6 - (col / 7) % 5;
            data.push_back(row > top ? 1 : row == top && col % 7 == 0 ? 2 : 0);
        }
    json objects = json::array();
    for (int col = 0; col < width; col += 4)
        objects.push_back({{"id", col + 1}, {"name", "Marker"}, {"type", ""}, {"x", col * 32}, {"y", 100},
                           {"point", true}, {"rotation", 0}, {"visible", true}});
    return {{"type", "map"},      {"orientation", "orthogonal"}, {"width", width},  {"height", height},
            {"tilewidth", 32},    {"tileheight", 32},            {"infinite", false},
            {"tilesets", json::array({tileset})},
            {"layers", json::array({{{"type", "tilelayer"}, {"name", "Ground"}, {"width", width}, {"height", height},
                                     {"data", data}},
                                    {{"type", "objectgroup"}, {"name", "Objects"}, {"objects", objects}}})}};
}

void BM_ReadLongLevel(benchmark::State& state) {
    // Built once outside the loop, so neither making the map nor reading a file is timed.
    const json map = longMap(static_cast<int>(state.range(0)));
    const eng::DataPath file{"levels/bench.tmj", eng::FileOrigin::Assets};
    for (auto _ : state) benchmark::DoNotOptimize(eng::TiledReader::parse(map, file));
    // The 40 must match the height in longMap; a width of 200 makes 8000 cells per pass.
    state.SetItemsProcessed(state.iterations() * state.range(0) * 40);  // cells
}
BENCHMARK(BM_ReadLongLevel)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond);

}  // namespace
