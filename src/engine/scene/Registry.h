#pragma once
// What level data can name: component classes with their fields, the UI
// handlers of behaviours, and the class-wide values that the trace shows.
//
// Each game class lists its fields and handlers once:
//
//   void RewardAd::Fields(eng::FieldList<RewardAd>& f) {
//       f.field("noConnection", &RewardAd::noConnection)
//           .field("save", &RewardAd::save)
//           .handler("ShowAd", &RewardAd::ShowAd);
//   }
//
// and the game's registration (src/game/Registration.cpp) names the class:
// r.add<RewardAd>("RewardAd").
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/base/Math.h"
#include "engine/io/Assets.h"
#include "engine/scene/Object.h"

namespace eng {

enum class FieldKind { Bool, Int, Float, String, Vec2, Vec3, Color, Layers, Sprite, Clip, Prefab, Object, Component };

const char* fieldKindName(FieldKind k);

// A component that the object an object reference names must have; what
// names it for messages ("a collider").
struct TargetNeed {
    std::function<bool(const GameObject&)> present;
    std::string what;
};

struct FieldInfo {
    std::string name;
    FieldKind kind;
    bool list = false;                          // a std::vector of the kind
    std::function<void*(Component&)> address;  // the member in an instance
    // For lists: the addresses of the elements (not for lists of bools).
    std::function<std::vector<void*>(void*)> elements;
    // For Component references: the component of the wanted type on an
    // object, and typed access to the Ref<T> (or std::vector<Ref<T>>) member.
    std::function<Component*(GameObject*)> componentOf;
    std::function<void(void*, const std::vector<Component*>&)> setRefs;
    std::function<Component*(void*)> getRef;
    std::string refType;  // wanted component type, for messages
    // Optional: says what is wrong with a loaded value ("" when it is fine).
    std::function<std::string(const void*)> check;
    // For object references: components the named object must have.
    std::vector<TargetNeed> targetNeeds;
};

// A component a class cannot work without, on its own object.
struct NeedInfo {
    const std::type_info* type = &typeid(void);
    std::function<bool(const GameObject&)> present;
};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> make;
    std::vector<FieldInfo> fields;
    std::map<std::string, std::function<void(Component&)>> handlers;
    std::vector<NeedInfo> needs;

    const FieldInfo* field(const std::string& n) const;
};

namespace detail {
template <class M> struct KindOf;
template <> struct KindOf<bool> { static constexpr FieldKind kind = FieldKind::Bool; };
template <> struct KindOf<int> { static constexpr FieldKind kind = FieldKind::Int; };
template <> struct KindOf<float> { static constexpr FieldKind kind = FieldKind::Float; };
template <> struct KindOf<std::string> { static constexpr FieldKind kind = FieldKind::String; };
template <> struct KindOf<Vec2> { static constexpr FieldKind kind = FieldKind::Vec2; };
template <> struct KindOf<Vec3> { static constexpr FieldKind kind = FieldKind::Vec3; };
template <> struct KindOf<Color> { static constexpr FieldKind kind = FieldKind::Color; };
template <> struct KindOf<LayerMask> { static constexpr FieldKind kind = FieldKind::Layers; };
template <> struct KindOf<Sprite> { static constexpr FieldKind kind = FieldKind::Sprite; };
template <> struct KindOf<AudioClip> { static constexpr FieldKind kind = FieldKind::Clip; };
template <> struct KindOf<Prefab> { static constexpr FieldKind kind = FieldKind::Prefab; };
template <> struct KindOf<Ref<GameObject>> { static constexpr FieldKind kind = FieldKind::Object; };
template <class T> struct KindOf<Ref<T>> {
    static_assert(std::is_base_of_v<Component, T>, "Ref fields point at objects or components");
    static constexpr FieldKind kind = FieldKind::Component;
};

template <class M> struct ElementOf { using type = M; static constexpr bool list = false; };
template <class M> struct ElementOf<std::vector<M>> { using type = M; static constexpr bool list = true; };

template <class R> struct RefTarget;
template <class T> struct RefTarget<Ref<T>> { using type = T; };
}  // namespace detail

template <class T>
class FieldList {
public:
    explicit FieldList(TypeInfo& info) : info_(info) {}

    template <class M>
    FieldList& field(const std::string& name, M T::*member) {
        return add<M>(name, [member](Component& c) -> void* { return &(static_cast<T&>(c).*member); });
    }

    // A field of a record that the class holds as a member: level data names
    // it on the class, the value lives in (object.*record).*member. Lets
    // several classes share one record of fields without sharing a base.
    template <class R, class M>
    FieldList& field(const std::string& name, R T::*record, M R::*member) {
        return add<M>(name, [record, member](Component& c) -> void* {
            return &((static_cast<T&>(c).*record).*member);
        });
    }

    // A field whose loaded value must pass a check; a failed check is a load
    // error naming the file and the field.
    template <class M>
    FieldList& field(const std::string& name, M T::*member,
                     std::type_identity_t<std::function<std::string(const M&)>> check) {
        field(name, member);
        info_.fields.back().check = [check](const void* a) { return check(*static_cast<const M*>(a)); };
        return *this;
    }

    // A component the class cannot work without, on its own object (a
    // walker's body and animator, a button's image). An object made from
    // level data without one is a load error naming the file, the object,
    // the class and the component, so the class's steps can count on it.
    template <class C>
    FieldList& needs() {
        static_assert(std::is_base_of_v<Component, C>, "a class needs components");
        info_.needs.push_back({&typeid(C), [](const GameObject& g) { return g.getComponent<C>() != nullptr; }});
        return *this;
    }

    // A component that the object named by the object reference listed just
    // before must have; `what` names it in messages (a walker's ground needs
    // "a collider", which it switches off). A reference to an object without
    // one is a load error naming the file, the field and the object.
    template <class C>
    FieldList& targetNeeds(const std::string& what) {
        static_assert(std::is_base_of_v<Component, C>, "a reference needs components");
        info_.fields.back().targetNeeds.push_back(
            {[](const GameObject& g) { return g.getComponent<C>() != nullptr; }, what});
        return *this;
    }

    FieldList& handler(const std::string& name, void (T::*fn)()) {
        info_.handlers[name] = [fn](Component& c) { (static_cast<T&>(c).*fn)(); };
        return *this;
    }

private:
    template <class M>
    FieldList& add(const std::string& name, std::function<void*(Component&)> address) {
        using E = typename detail::ElementOf<M>::type;
        FieldInfo f;
        f.name = name;
        f.kind = detail::KindOf<E>::kind;
        f.list = detail::ElementOf<M>::list;
        f.address = std::move(address);
        if constexpr (detail::ElementOf<M>::list && !std::is_same_v<E, bool>)
            f.elements = [](void* addr) {
                std::vector<void*> out;
                for (auto& e : *static_cast<M*>(addr)) out.push_back(&e);
                return out;
            };
        if constexpr (detail::KindOf<E>::kind == FieldKind::Component) {
            using C = typename detail::RefTarget<E>::type;
            f.componentOf = [](GameObject* g) -> Component* { return g ? g->getComponent<C>() : nullptr; };
            f.setRefs = [](void* addr, const std::vector<Component*>& cs) {
                if constexpr (detail::ElementOf<M>::list) {
                    auto& out = *static_cast<M*>(addr);
                    out.clear();
                    for (Component* c : cs) out.push_back(static_cast<C*>(c));
                } else {
                    *static_cast<M*>(addr) = cs.empty() ? nullptr : static_cast<C*>(cs[0]);
                }
            };
            f.getRef = [](void* addr) -> Component* {
                if constexpr (detail::ElementOf<M>::list) return nullptr;
                else return static_cast<M*>(addr)->get();
            };
            f.refType = GameObject::typeNameOf<C>();
        }
        info_.fields.push_back(std::move(f));
        return *this;
    }

    TypeInfo& info_;
};

enum class StaticKind { Bool, Int, Float, Vec2, Vec3, Object };

struct StaticInfo {
    std::string name;  // "Controller2D.score"
    StaticKind kind;
    void* address;
    std::function<GameObject*()> object;  // for references: the object now
};

class Registry {
public:
    // Registers a component class under a name. T::Fields(FieldList<T>&),
    // when present, lists its fields and handlers.
    template <class T>
    TypeInfo& add(const std::string& name) {
        TypeInfo& info = entry(name, typeid(T));
        info.make = [] { return std::make_unique<T>(); };
        info.fields.clear();
        info.handlers.clear();
        info.needs.clear();
        FieldList<T> list(info);
        if constexpr (requires { T::Fields(list); }) T::Fields(list);
        return info;
    }

    const TypeInfo* find(const std::string& name) const;
    const TypeInfo* find(std::type_index type) const;
    const std::map<std::string, TypeInfo>& types() const { return types_; }

    // Class-wide game values, listed in the trace under their qualified name.
    void addStatic(const std::string& name, bool* v) { putStatic({name, StaticKind::Bool, v, {}}); }
    void addStatic(const std::string& name, int* v) { putStatic({name, StaticKind::Int, v, {}}); }
    void addStatic(const std::string& name, float* v) { putStatic({name, StaticKind::Float, v, {}}); }
    void addStatic(const std::string& name, Vec2* v) { putStatic({name, StaticKind::Vec2, v, {}}); }
    void addStatic(const std::string& name, Vec3* v) { putStatic({name, StaticKind::Vec3, v, {}}); }
    template <class C>
    void addStatic(const std::string& name, Ref<C>* v) {
        putStatic({name, StaticKind::Object, v, [v]() -> GameObject* {
                                C* c = v->get();
                                if constexpr (std::is_same_v<C, GameObject>) return c;
                                else return c ? c->gameObject() : nullptr;
                            }});
    }
    const std::vector<StaticInfo>& statics() const { return statics_; }

private:
    TypeInfo& entry(const std::string& name, std::type_index type);
    void putStatic(StaticInfo s);  // replaces an entry of the same name
    std::map<std::string, TypeInfo> types_;
    std::map<std::type_index, std::string> byType_;
    std::vector<StaticInfo> statics_;
};

// The process-wide registry.
Registry& registry();

// Calls a named UI handler on a component; false when it has none.
bool invokeHandler(Component& c, const std::string& handler);

}  // namespace eng
