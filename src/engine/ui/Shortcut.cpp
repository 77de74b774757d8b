/*
 * Matches key names from data against real keys by looking each name up when asked; a name the
 * lookup turns into Key::Count is reported as unknown.
 */
#include "engine/ui/Shortcut.h"

namespace eng {

void Shortcut::Fields(FieldList<Shortcut>& f) { f.field("keys", &Shortcut::keys); }

bool Shortcut::has(Key k) const {
    for (const std::string& name : keys)
        if (keyFromName(name) == k) return true;
    return false;
}

std::vector<std::string> Shortcut::problems() const {
    std::vector<std::string> out;
    for (const std::string& name : keys)
        if (keyFromName(name) == Key::Count)
            out.push_back("Shortcut.keys: unknown key \"" + name + "\" (keys: " + keyNameList() + ")");
    return out;
}

}  // namespace eng
