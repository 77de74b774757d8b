/*
 * Reads a save file once, then turns the state it finds into printed text and an exit code.
 */
#include "flow/SaveShow.h"

#include <ostream>

#include "engine/io/Files.h"
#include "flow/SaveData.h"
#include "flow/SaveFormat.h"

namespace flow {

int saveShowCommand(const std::string& dataDir, std::ostream& out) {
    const std::string file = SaveData::pathIn(dataDir.empty() ? eng::dataDir() : dataDir);
    const SaveData::FileState state = SaveData::read(file);
    switch (state.kind) {
        case SaveData::FileState::Kind::Missing:
            out << "No save file at " << file << "\n";
            return 1;
        case SaveData::FileState::Kind::Damaged:
            out << "The save file " << file << " is damaged: " << state.problem << "\n";
            return 1;
        case SaveData::FileState::Kind::Usable:
            // Only a usable state leaves the switch, so state.record can be dereferenced below.
            break;
    }
    out << "Save file " << file << "\n";
    // Each table entry pairs a name with a pointer to member, so the table alone decides what is
    // printed and in what order.
    for (const SaveFormat::Member& m : SaveFormat::kMembers) out << m.name << " " << (*state.record).*m.field << "\n";
    return 0;
}

}  // namespace flow
