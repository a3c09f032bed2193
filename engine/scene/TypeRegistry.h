// The type registry: every component class the scene can hold, with its fields and its
// scene-bound operations under their names. The scene loader fills fields from it, the copier
// copies them (remapping links into the copied tree), buttons and the driver call operations
// by "Class.Operation", and the lint finds required links left empty.
//
//   TypeRegistry::instance().add<PompayaBak>()
//       .field("obje", &PompayaBak::obje, Required)
//       .field("etkilesimMesafesi", &PompayaBak::etkilesimMesafesi)
//       .op("PompayiTut", &PompayaBak::PompayiTut);
//
// Only registered fields are scene data; anything else keeps its constructor value in a copy.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace rs {

enum class FieldKind { Bool, Int, Float, Text, Vec3, Color, Object, Component, ObjectArray, ComponentArray, TextArray, FloatArray };

struct FieldInfo {
    std::string name;
    FieldKind kind = FieldKind::Int;
    std::string linkType;  // component links: the registered class the link points to
    bool required = false;  // the lint reports it when the scene leaves it empty
    std::function<void*(Component&)> ptr;
    // Component-link arrays are reached element by element (their element type is not erased).
    std::function<std::size_t(Component&)> size;
    std::function<void(Component&, std::size_t)> resize;
    std::function<LinkBase*(Component&, std::size_t)> at;
};

struct OperationInfo {
    enum class Arg { None, Bool, Int, Float, Text };
    std::string name;
    Arg arg = Arg::None;
    // Calls the operation; `arg` is parsed to the operation's argument type. Throws
    // std::invalid_argument when the argument does not parse.
    std::function<void(Component&, const std::string& arg)> call;
};

struct TypeInfo {
    std::string name;
    std::function<Component*(GameObject&)> create;  // null for abstract classes
    std::function<bool(const Component&)> isInstance;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;

    const FieldInfo* field(const std::string& n) const;
    const OperationInfo* operation(const std::string& n) const;
};

struct CopyMap {
    std::unordered_map<const GameObject*, GameObject*> objects;
    std::unordered_map<const Component*, Component*> components;
};

constexpr bool Required = true;

template <class T>
class TypeBuilder;

class TypeRegistry {
public:
    static TypeRegistry& instance();

    template <class T>
    TypeBuilder<T> add();

    const TypeInfo* find(const std::string& name) const;
    const TypeInfo* typeOf(const Component& c) const { return find(c.typeName()); }
    std::vector<const TypeInfo*> all() const;

    // Adds a new component of a registered class to `object` (nullptr if unknown or abstract).
    Component* create(const std::string& typeName, GameObject& object) const;
    // Copies every registered field of `src` into `dst` (same class), remapping links.
    void copyFields(const Component& src, Component& dst, const CopyMap& map) const;

private:
    TypeInfo& entry(const std::string& name);
    std::unordered_map<std::string, std::unique_ptr<TypeInfo>> types_;
};

namespace detail {
template <class M>
struct FieldTraits;
template <>
struct FieldTraits<bool> { static constexpr FieldKind kind = FieldKind::Bool; };
template <>
struct FieldTraits<int> { static constexpr FieldKind kind = FieldKind::Int; };
template <>
struct FieldTraits<float> { static constexpr FieldKind kind = FieldKind::Float; };
// An enumeration stored as an int is an integer field: the scene gives its numeric value, and a
// value outside the named ones is kept as it is (the class decides what it means).
template <class E>
    requires(std::is_enum_v<E> && std::is_same_v<std::underlying_type_t<E>, int>)
struct FieldTraits<E> { static constexpr FieldKind kind = FieldKind::Int; };
template <>
struct FieldTraits<std::string> { static constexpr FieldKind kind = FieldKind::Text; };
template <>
struct FieldTraits<Vec3> { static constexpr FieldKind kind = FieldKind::Vec3; };
template <>
struct FieldTraits<Color> { static constexpr FieldKind kind = FieldKind::Color; };
template <>
struct FieldTraits<ObjectRef> { static constexpr FieldKind kind = FieldKind::Object; };
template <>
struct FieldTraits<std::vector<ObjectRef>> { static constexpr FieldKind kind = FieldKind::ObjectArray; };
template <>
struct FieldTraits<std::vector<std::string>> { static constexpr FieldKind kind = FieldKind::TextArray; };
template <>
struct FieldTraits<std::vector<float>> { static constexpr FieldKind kind = FieldKind::FloatArray; };
template <class X>
struct FieldTraits<Link<X>> {
    static constexpr FieldKind kind = FieldKind::Component;
    using Target = X;
};
template <class X>
struct FieldTraits<std::vector<Link<X>>> {
    static constexpr FieldKind kind = FieldKind::ComponentArray;
    using Target = X;
};

template <class A>
A parseArg(const std::string& s);
template <>
bool parseArg<bool>(const std::string& s);
template <>
int parseArg<int>(const std::string& s);
template <>
float parseArg<float>(const std::string& s);
template <>
std::string parseArg<std::string>(const std::string& s);

template <class A>
constexpr OperationInfo::Arg argKind() {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, bool>) return OperationInfo::Arg::Bool;
    else if constexpr (std::is_same_v<D, int>) return OperationInfo::Arg::Int;
    else if constexpr (std::is_same_v<D, float>) return OperationInfo::Arg::Float;
    else return OperationInfo::Arg::Text;
}
}  // namespace detail

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class C, class M>
    TypeBuilder& field(const std::string& name, M C::*member, bool required = false) {
        static_assert(std::is_base_of_v<C, T>);
        using Traits = detail::FieldTraits<M>;
        FieldInfo f;
        f.name = name;
        f.kind = Traits::kind;
        f.required = required;
        f.ptr = [member](Component& c) -> void* { return &(static_cast<T&>(c).*member); };
        if constexpr (Traits::kind == FieldKind::Component || Traits::kind == FieldKind::ComponentArray)
            f.linkType = Traits::Target::kTypeName;
        if constexpr (Traits::kind == FieldKind::ComponentArray) {
            f.size = [member](Component& c) { return (static_cast<T&>(c).*member).size(); };
            f.resize = [member](Component& c, std::size_t n) { (static_cast<T&>(c).*member).resize(n); };
            f.at = [member](Component& c, std::size_t i) -> LinkBase* { return &(static_cast<T&>(c).*member)[i]; };
        }
        for (auto& existing : info_.fields)
            if (existing.name == name) {
                existing = f;
                return *this;
            }
        info_.fields.push_back(std::move(f));
        return *this;
    }

    template <class C>
    TypeBuilder& op(const std::string& name, void (C::*fn)()) {
        OperationInfo o;
        o.name = name;
        o.call = [fn](Component& c, const std::string&) { (static_cast<T&>(c).*fn)(); };
        info_.operations.push_back(std::move(o));
        return *this;
    }

    template <class C, class A>
    TypeBuilder& op(const std::string& name, void (C::*fn)(A)) {
        OperationInfo o;
        o.name = name;
        o.arg = detail::argKind<A>();
        o.call = [fn](Component& c, const std::string& arg) {
            (static_cast<T&>(c).*fn)(detail::parseArg<std::decay_t<A>>(arg));
        };
        info_.operations.push_back(std::move(o));
        return *this;
    }

    // Takes over the fields and operations already registered for a base class.
    TypeBuilder& inherits(const std::string& baseName) {
        if (const TypeInfo* base = TypeRegistry::instance().find(baseName)) {
            for (const auto& f : base->fields) info_.fields.push_back(f);
            for (const auto& o : base->operations) info_.operations.push_back(o);
        }
        return *this;
    }

private:
    TypeInfo& info_;
};

template <class T>
TypeBuilder<T> TypeRegistry::add() {
    TypeInfo& info = entry(T::kTypeName);
    if constexpr (!std::is_abstract_v<T>)
        info.create = [](GameObject& o) -> Component* { return &o.add<T>(); };
    info.isInstance = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
    return TypeBuilder<T>(info);
}

}  // namespace rs
