/*
 * Keeps object descriptions by name: get() fills a missing entry through the installed reader,
 * has() is a get() that turns a LoadError into false, and add() stores an entry without the
 * reader.
 */
#include "engine/scene/Prefabs.h"

#include "engine/io/Errors.h"

namespace eng {

PrefabLibrary& prefabs() {
    static PrefabLibrary p;
    return p;
}

const ObjectDesc& PrefabLibrary::get(const std::string& name) {
    auto it = cache_.find(name);
    if (it != cache_.end()) return it->second.desc;
    if (!reader_) throw LoadError("template \"" + name + "\": no template reader is set up");
    std::string file;
    ObjectDesc d = reader_(name, file);
    // The entry is made after the read, so a reader that throws leaves no empty one behind.
    auto& e = cache_[name];
    e.desc = std::move(d);
    e.file = file;
    return e.desc;
}

std::string PrefabLibrary::fileOf(const std::string& name) const {
    auto it = cache_.find(name);
    return it == cache_.end() ? "template " + name : it->second.file;
}

bool PrefabLibrary::has(const std::string& name) {
    try {
        get(name);
        return true;
    } catch (const LoadError&) {
        return false;
    }
}

void PrefabLibrary::add(const std::string& name, ObjectDesc desc, std::string file) {
    cache_[name] = {std::move(desc), file.empty() ? "template " + name : std::move(file)};
}

}  // namespace eng
