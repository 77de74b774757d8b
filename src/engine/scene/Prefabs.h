#pragma once
// Templates that behaviours create (tornado, bag, monkey) and that levels
// place, by name.
#include <functional>
#include <map>
#include <string>

#include "engine/scene/SceneData.h"

namespace eng {

class PrefabLibrary {
public:
    // Reads a template's file; throws LoadError. Set up by the data loader.
    using Reader = std::function<ObjectDesc(const std::string& name, std::string& file)>;

    void setReader(Reader r) { reader_ = std::move(r); }
    // The template, read on first use; throws LoadError.
    const ObjectDesc& get(const std::string& name);
    std::string fileOf(const std::string& name) const;
    bool has(const std::string& name);
    // Whether it is read or made already; reads nothing.
    bool loaded(const std::string& name) const { return cache_.count(name) > 0; }
    // For tests and tools: a template made in code.
    void add(const std::string& name, ObjectDesc desc, std::string file = "");
    void clear() { cache_.clear(); }

private:
    struct Entry {
        ObjectDesc desc;
        std::string file;
    };
    std::map<std::string, Entry> cache_;
    Reader reader_;
};

PrefabLibrary& prefabs();

}  // namespace eng
