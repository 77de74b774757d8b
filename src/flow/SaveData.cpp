/*
 * Keeps one game record on disk and sorts what it finds there into missing, damaged or usable.
 * read() does the sorting and leaves the bytes to SaveFormat; LoadGame() passes on just the
 * record, so a missing and a damaged file look alike to its callers. SaveGame() reads the old file
 * before it writes, because a damaged one must first be renamed out of the way.
 */
#include "flow/SaveData.h"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <system_error>

#include "engine/io/Files.h"
#include "flow/SaveFormat.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kFileName = "save.vtq";
constexpr const char* kDamagedSuffix = ".damaged-";
// Tries "-2", "-3", ... when two damaged files are kept in the same second.
constexpr int kMaxAsideAttempts = 100;

// In UTC with the year first, so that the names sort by time whatever the local time zone.
std::string timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &utc);
    return buf;
}

// Moves a damaged file to an unused name beside it; that name, or "" when
// it could not be moved.
std::string keepAside(const std::string& file) {
    const std::string base = file + kDamagedSuffix + timestamp();
    // The first try carries no number: base, then base-2, up to base-100.
    for (int n = 1; n <= kMaxAsideAttempts; ++n) {
        const std::string aside = n == 1 ? base : base + "-" + std::to_string(n);
        std::error_code ec;
        // The link itself is examined, not its target, so a dangling link also counts as taken;
        // the rename would replace it.
        if (fs::exists(fs::symlink_status(aside, ec))) continue;
        fs::rename(file, aside, ec);
        if (ec) return "";
        eng::dataFolderChanged();
        return aside;
    }
    return "";
}

}  // namespace

std::string SaveData::pathIn(const std::string& folder) {
    if (folder.empty()) return kFileName;
    return folder.back() == '/' ? folder + kFileName : folder + "/" + kFileName;
}

std::string SaveData::path() { return pathIn(eng::dataDir()); }

SaveData::FileState SaveData::read(const std::string& file) {
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    // Tested before ec, since a missing path may set ec too and would then be taken for damage.
    if (status.type() == fs::file_type::not_found) return {};
    if (ec) return {FileState::Kind::Damaged, std::nullopt, "it cannot be examined (" + ec.message() + ")"};
    if (!fs::is_regular_file(status)) return {FileState::Kind::Damaged, std::nullopt, "it is not a regular file"};

    // Read no more than a save file can hold, whatever the file's size.
    std::ifstream in(file, std::ios::binary);
    if (!in) return {FileState::Kind::Damaged, std::nullopt, "it cannot be opened"};
    // One byte over the limit, so that an oversized file arrives as 8193 bytes and decode()
    // refuses it instead of judging only its first 8192.
    std::string bytes(SaveFormat::kMaxFileSize + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A file shorter than the buffer sets eof and fail but not bad; gcount() then tells how many
    // bytes came.
    if (in.bad()) return {FileState::Kind::Damaged, std::nullopt, "it cannot be read"};
    bytes.resize(static_cast<size_t>(in.gcount()));

    SaveFormat::Decoded d = SaveFormat::decode(bytes);
    if (!d.record) return {FileState::Kind::Damaged, std::nullopt, d.problem};
    return {FileState::Kind::Usable, d.record, {}};
}

bool SaveData::SaveGame(const SaveManager& save) {
    const std::string file = path();
    const std::string bytes = SaveFormat::encode(GameData(save));

    const FileState old = read(file);
    if (old.kind == FileState::Kind::Damaged) {
        const std::string aside = keepAside(file);
        if (aside.empty()) {
            std::cerr << "The save file " << file << " is damaged (" << old.problem
                      << ") and could not be moved aside; it is left as it is and progress is not saved.\n";
            return false;
        }
        std::cerr << "The save file " << file << " is damaged (" << old.problem << "); it is kept as " << aside
                  << " and a fresh save file replaces it.\n";
    }
    if (!eng::writeFileAtomic(file, bytes)) {
        std::cerr << "Could not write the save file " << file << "; progress is not saved.\n";
        return false;
    }
    return true;
}

std::optional<GameData> SaveData::LoadGame() { return read(path()).record; }
