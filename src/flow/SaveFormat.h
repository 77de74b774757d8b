#pragma once
// The save file's bytes: one .NET binary-formatter stream ([MS-NRBF]) that
// holds a single GameData object, so files from the game's earlier builds,
// and from any other program that speaks the format, keep loading.
//
// The decoder is strict: every record type, id, name and length is checked,
// nothing is read past the end, and it allocates nothing sized by the file.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "flow/GameData.h"

class SaveFormat {
public:
    // What the encoder writes: always this long, the values at this offset.
    static constexpr size_t kFileSize = 238;
    static constexpr size_t kValuesOffset = 205;
    // Longest string (library, class or member name) the decoder accepts.
    static constexpr size_t kMaxStringLength = 512;
    // Longest input that could still be a valid stream with such strings.
    static constexpr size_t kMaxFileSize = 8192;

    struct Member {
        const char* name;
        int GameData::*field;
    };
    // The record's fields in file order.
    static constexpr std::array<Member, 8> kMembers{{
        {"keyNo", &GameData::keyNo},
        {"stageNo", &GameData::stageNo},
        {"levelNo", &GameData::levelNo},
        {"companionNo", &GameData::companionNo},
        {"transformNo", &GameData::transformNo},
        {"carrotCount", &GameData::carrotCount},
        {"lifeCount", &GameData::lifeCount},
        {"score", &GameData::score},
    }};

    struct Decoded {
        std::optional<GameData> record;
        std::string problem;  // when there is no record: what is wrong, and at which byte
    };

    static std::string encode(const GameData& data);
    static Decoded decode(std::string_view bytes);
};
