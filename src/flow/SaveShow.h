#pragma once
#include <iosfwd>
#include <string>

namespace flow {
// `lopkin save show`: prints the save file of a data folder ("" for the
// user's own), its eight values by name in file order. Exit code 0 when it
// holds a record, 1 when there is no file or it is damaged.
int saveShowCommand(const std::string& dataDir, std::ostream& out);
}  // namespace flow
