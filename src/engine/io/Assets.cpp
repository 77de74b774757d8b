/*
 * Keeps one list of layer names for the whole program, where a name's position is its bit number
 * in a LayerMask.
 */
#include "engine/io/Assets.h"

namespace eng::layers {

namespace {
std::vector<std::string>& table() {
    static std::vector<std::string> t{"Default"};
    return t;
}
}  // namespace

int fromName(const std::string& n) {
    auto& t = table();
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i] == n) return static_cast<int>(i);
    return -1;
}

const std::string& name(int layer) {
    static const std::string none;
    auto& t = table();
    return layer >= 0 && static_cast<size_t>(layer) < t.size() ? t[static_cast<size_t>(layer)] : none;
}

LayerMask mask(std::initializer_list<const char*> names) {
    LayerMask m;
    for (const char* n : names) {
        int l = fromName(n);
        // A name that is not in the table adds no bit.
        if (l >= 0) m.bits |= 1u << l;
    }
    return m;
}

void set(const std::vector<std::string>& names) {
    table() = names;
    // Names past the 32nd are dropped: mask() shifts a 32-bit word by the index.
    if (table().size() > 32) table().resize(32);
}

}  // namespace eng::layers
