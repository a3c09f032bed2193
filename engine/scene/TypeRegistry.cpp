// Registry storage, argument parsing for scene-bound operations, and field copying with link
// remapping for template copies.
#include "engine/scene/TypeRegistry.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace rs {

// Stores one TypeInfo per class name, answers lookups by name, and copies registered fields
// between two components of one class. Registration fills an entry through TypeBuilder; after
// that, copyFields reaches each field through its accessors and picks the cast by FieldKind. Links
// are translated through a CopyMap, which the caller must have filled with the whole copied tree
// beforehand, or links inside the copy would still point at the originals. The parseArg
// specialisations turn the text argument of an operation into its parameter type and throw
// std::invalid_argument when it does not fit.
const FieldInfo* TypeInfo::field(const std::string& n) const {
    for (const auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

// Returns the first match in registration order; op() appends, whereas field() replaces an entry
// of the same name.
const OperationInfo* TypeInfo::operation(const std::string& n) const {
    for (const auto& o : operations)
        if (o.name == n) return &o;
    return nullptr;
}

TypeRegistry& TypeRegistry::instance() {
    // Built on first use, so registration code can run during static initialisation without
    // depending on its order.
    static TypeRegistry registry;
    return registry;
}

// Finds or creates. The TypeInfo sits behind a unique_ptr, so the reference a TypeBuilder holds
// stays good while further classes are added.
TypeInfo& TypeRegistry::entry(const std::string& name) {
    auto& slot = types_[name];
    if (!slot) {
        slot = std::make_unique<TypeInfo>();
        slot->name = name;
    }
    return *slot;
}

const TypeInfo* TypeRegistry::find(const std::string& name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : it->second.get();
}

std::vector<const TypeInfo*> TypeRegistry::all() const {
    std::vector<const TypeInfo*> out;
    for (const auto& [name, info] : types_) out.push_back(info.get());
    // The map has no fixed order; sorting by name makes the result the same on every run.
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->name < b->name; });
    return out;
}

Component* TypeRegistry::create(const std::string& typeName, GameObject& object) const {
    const TypeInfo* info = find(typeName);
    if (!info || !info->create) return nullptr;
    return info->create(object);
}

namespace {

// An object outside the copied tree is not in the map, so the copy keeps pointing at the same
// object as the source does.
ObjectRef remapObject(const ObjectRef& r, const CopyMap& map) {
    GameObject* o = r.get();
    if (!o) return r;
    auto it = map.objects.find(o);
    return it == map.objects.end() ? r : ObjectRef(it->second);
}

void remapLink(const LinkBase& src, LinkBase& dst, const CopyMap& map) {
    Component* c = src.getBase();
    if (!c) {
        dst = src;
        return;
    }
    auto it = map.components.find(c);
    if (it == map.components.end()) dst = src;
    else dst.setBase(it->second);
}

}  // namespace

void TypeRegistry::copyFields(const Component& srcC, Component& dst, const CopyMap& map) const {
    const TypeInfo* info = typeOf(srcC);
    if (!info) return;
    // Both components must be of the same class, since the accessors cast to the registered type
    // without checking.
    Component& src = const_cast<Component&>(srcC);  // read only; the accessors are not const
    for (const FieldInfo& f : info->fields) {
        void* s = f.ptr(src);
        void* d = f.ptr(dst);
        switch (f.kind) {
            case FieldKind::Bool: *static_cast<bool*>(d) = *static_cast<bool*>(s); break;
            case FieldKind::Int: *static_cast<int*>(d) = *static_cast<int*>(s); break;
            case FieldKind::Float: *static_cast<float*>(d) = *static_cast<float*>(s); break;
            case FieldKind::Text: *static_cast<std::string*>(d) = *static_cast<std::string*>(s); break;
            case FieldKind::Vec3: *static_cast<Vec3*>(d) = *static_cast<Vec3*>(s); break;
            case FieldKind::Color: *static_cast<Color*>(d) = *static_cast<Color*>(s); break;
            case FieldKind::TextArray:
                *static_cast<std::vector<std::string>*>(d) = *static_cast<std::vector<std::string>*>(s);
                break;
            case FieldKind::FloatArray:
                *static_cast<std::vector<float>*>(d) = *static_cast<std::vector<float>*>(s);
                break;
            case FieldKind::Object:
                *static_cast<ObjectRef*>(d) = remapObject(*static_cast<ObjectRef*>(s), map);
                break;
            case FieldKind::ObjectArray: {
                auto& sv = *static_cast<std::vector<ObjectRef>*>(s);
                auto& dv = *static_cast<std::vector<ObjectRef>*>(d);
                // Source and target must be different components: with the same one, this would
                // empty the list about to be read.
                dv.clear();
                for (const auto& r : sv) dv.push_back(remapObject(r, map));
                break;
            }
            case FieldKind::Component:
                // The pointer comes from a Link<X>, so this cast holds only while LinkBase lies at
                // the start of that type.
                remapLink(*static_cast<LinkBase*>(s), *static_cast<LinkBase*>(d), map);
                break;
            case FieldKind::ComponentArray: {
                std::size_t n = f.size(src);
                // The target needs its slots before f.at can hand them out.
                f.resize(dst, n);
                for (std::size_t i = 0; i < n; ++i) remapLink(*f.at(src, i), *f.at(dst, i), map);
                break;
            }
        }
    }
}

namespace detail {

// Empty text counts as false; apart from that only these exact spellings pass, so "True" throws.
template <>
bool parseArg<bool>(const std::string& s) {
    if (s == "true" || s == "1") return true;
    if (s == "false" || s == "0" || s.empty()) return false;
    throw std::invalid_argument("not a bool: " + s);
}

template <>
int parseArg<int>(const std::string& s) {
    int v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be used up: "12" passes, while "12a", " 12" and "" throw, as does a
    // number beyond an int.
    if (ec != std::errc() || p != s.data() + s.size()) throw std::invalid_argument("not an integer: " + s);
    return v;
}

template <>
float parseArg<float>(const std::string& s) {
    char* end = nullptr;
    float v = std::strtof(s.c_str(), &end);
    // strtof stops at the first character it cannot use, so "1.5x" fails the end test. Empty text
    // needs its own check, because there the end equals the start and would pass.
    if (s.empty() || end != s.c_str() + s.size()) throw std::invalid_argument("not a number: " + s);
    return v;
}

template <>
std::string parseArg<std::string>(const std::string& s) {
    return s;
}

}  // namespace detail
}  // namespace rs
