// Scene and template files into objects: two passes, so links may point anywhere in the scene.
// Pass one creates every object and component; pass two fills the fields and resolves links.
#include "engine/scene/SceneLoader.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unordered_map>

#include "engine/core/World.h"
#include "engine/scene/JsonInput.h"
#include "engine/scene/TypeRegistry.h"

namespace rs {

using json = nlohmann::json;

namespace {

// Builds objects from parsed JSON and keeps the state of one load in SceneLoader::Impl. loadJson
// resets that state and calls build for each top-level object; build recurses into children and
// templates, registers full ids, sets the common values at once and queues component fields in
// `pending`. When the whole tree exists, apply drains the queue in order and finds link targets
// through the chain of Scopes, from the innermost template outwards. Every fault ends in a thrown
// SceneError, so checks come before the reads they guard. lintScene works separately, on a world
// that is already loaded.
struct Scope {
    std::string prefix;  // "" for the scene itself, "<instance id>/" inside a prefab instance
    const Scope* outer = nullptr;
};

// One queued assignment. The value and the file name are copies, so an entry does not depend on
// the JSON tree it came from, but `scope` is a bare pointer that is good only as long as
// Impl::scopes holds the Scope.
struct PendingField {
    GameObject* object;
    std::string className;  // the component is found at apply time (overrides target it so)
    Component* component;   // or given directly
    std::string fieldName;
    json value;
    std::string file;
    const Scope* scope;
};

// Builds texts such as "a.json: object 'Room/Lamp': field 'name': must be a text"; the field part
// is dropped when `field` is empty. Being noreturn, it lets callers go on to read a value without
// an else branch or a dummy return.
[[noreturn]] void fail(const std::string& file, const std::string& objectPath, const std::string& field,
                       const std::string& message) {
    std::string m = file + ": object '" + objectPath + "'";
    if (!field.empty()) m += ": field '" + field + "'";
    m += ": " + message;
    throw SceneError(m);
}

// Each text must read well after both "must be " and "number too large for ", since the messages
// in apply put it after either one.
std::string kindName(FieldKind k) {
    switch (k) {
        case FieldKind::Bool: return "a bool";
        case FieldKind::Int: return "an integer";
        case FieldKind::Float: return "a number";
        case FieldKind::Text: return "a text";
        case FieldKind::Vec3: return "[x, y, z]";
        case FieldKind::Color: return "[r, g, b] or [r, g, b, a]";
        case FieldKind::Object: return "an object id";
        case FieldKind::Component: return "a component link (object id)";
        case FieldKind::ObjectArray: return "an array of object ids";
        case FieldKind::ComponentArray: return "an array of component links";
        case FieldKind::TextArray: return "an array of texts";
        case FieldKind::FloatArray: return "an array of numbers";
    }
    return "a value";
}

// A single number fills all three axes, so 2 gives {2, 2, 2}. `out` is written only on success, so
// a refused value leaves the caller's vector as it was.
bool readVec3(const json& v, Vec3& out) {
    if (fitsFloat(v)) {
        float s = v.get<float>();
        out = {s, s, s};
        return true;
    }
    // A lone number too large for a float also ends up here and is refused, because it is not an
    // array; vectorRefusal then finds the reason.
    if (!v.is_array() || v.size() != 3) return false;
    for (const auto& e : v)
        if (!fitsFloat(e)) return false;
    out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
    return true;
}

// Three numbers give an opaque colour (alpha 1). Components are not clamped: any value a float can
// hold is kept.
bool readColor(const json& v, Color& out) {
    if (!v.is_array() || (v.size() != 3 && v.size() != 4)) return false;
    for (const auto& e : v)
        if (!fitsFloat(e)) return false;
    out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() == 4 ? v[3].get<float>() : 1.0f};
    return true;
}

// Why a vector or colour value was refused: a number beyond a float (1e999 reads as 1e308) is
// told apart from a value of the wrong shape.
std::string vectorRefusal(const json& v, const std::string& expected) {
    // Looks at the value itself and, for an array, at its elements: [1, 2, 1e999] gives "number
    // too large for [x, y, z]", while [1, 2] gives "must be [x, y, z]".
    bool tooLarge = v.is_number() && !fitsFloat(v);
    if (v.is_array())
        for (const auto& e : v) tooLarge = tooLarge || (e.is_number() && !fitsFloat(e));
    return (tooLarge ? "number too large for " : "must be ") + expected;
}

}  // namespace

struct SceneLoader::Impl {
    // Parsed files by resolved path, kept across loads. References to the values stay good while
    // other files are added, since unordered_map does not move its elements; build relies on this
    // when it holds one template and parses another inside it.
    std::unordered_map<std::string, json> cache;
    // Per load:
    World* world = nullptr;
    // Full id (scope prefix included) to object. The root of a template instance may stand here
    // under two keys. The pointers belong to the world of the latest load and are read only during
    // that load.
    std::unordered_map<std::string, GameObject*> ids;
    // Order matters: entries are applied front to back, so when two set the same field, the later
    // one wins.
    std::vector<PendingField> pending;
    // Held through unique_ptr so that a Scope keeps its address when the vector grows; pending
    // entries and inner scopes point at it.
    std::vector<std::unique_ptr<Scope>> scopes;
    std::string assetsDir;
    int prefabDepth = 0;

    // `path` is the key and what gets opened, `shown` appears only in messages. If reading or
    // parsing throws, nothing is cached and the next load tries again; once cached, a file changed
    // on disk is not noticed by this loader.
    const json& parseFile(const std::string& path, const std::string& shown) {
        auto it = cache.find(path);
        if (it != cache.end()) return it->second;
        std::ifstream in(path, std::ios::binary);
        if (!in) throw SceneError(shown + ": cannot be read");
        std::stringstream ss;
        ss << in.rdbuf();
        return cache.emplace(path, parseText(ss.str(), shown)).first->second;
    }

    static json parseText(const std::string& text, const std::string& shown) {
        try {
            return parseJsonInput(text);
        } catch (const JsonInputError& e) {
            throw SceneError(shown + ": not valid JSON: " + e.what());
        }
    }

    // Plain joining works because the constructor makes a non-empty assetsDir end in '/'.
    std::string resolvePath(const std::string& file) const {
        if (!file.empty() && file.front() == '/') return file;
        return assetsDir + file;
    }

    // Tries the innermost prefix first, then each outer one. From a scope with prefix "a/b/", the
    // id "x" is looked up as "a/b/x", then "a/x", then "x", so a template's own object hides a
    // scene object of the same id. A link in the scene can also reach into an instance by writing
    // the full "a/x".
    GameObject* findId(const std::string& id, const Scope* scope) const {
        for (const Scope* s = scope; s; s = s->outer) {
            auto it = ids.find(s->prefix + id);
            if (it != ids.end()) return it->second;
        }
        return nullptr;
    }

    // An empty id is allowed and leaves the object unregistered, so no link can name it. emplace
    // does not replace an existing entry, which is how a duplicate shows up.
    void registerId(const std::string& fullId, GameObject& o, const std::string& file) {
        if (fullId.empty()) return;
        if (!ids.emplace(fullId, &o).second) fail(file, o.path(), "id", "duplicate id '" + fullId + "'");
        o.setId(fullId);
    }

    // Touches only the keys that are present, which is why it serves three callers: a plain
    // object, the instance values laid over a template root, and the dotless keys of "set".
    void applyCommon(GameObject& o, const json& spec, const std::string& file) {
        // The contains check has to come first: on a const json, operator[] with a missing key is
        // undefined behaviour.
        if (spec.contains("name")) {
            if (!spec["name"].is_string()) fail(file, o.path(), "name", "must be a text");
            o.setName(spec["name"].get<std::string>());
        }
        if (spec.contains("tag")) {
            if (!spec["tag"].is_string()) fail(file, o.path(), "tag", "must be a text");
            o.setTag(spec["tag"].get<std::string>());
        }
        if (spec.contains("active")) {
            if (!spec["active"].is_boolean()) fail(file, o.path(), "active", "must be a bool");
            o.setActive(spec["active"].get<bool>());
        }
        if (spec.contains("template")) {
            if (!spec["template"].is_boolean()) fail(file, o.path(), "template", "must be a bool");
            o.setTemplate(spec["template"].get<bool>());
        }
        Vec3 v;
        if (spec.contains("position")) {
            if (!readVec3(spec["position"], v)) fail(file, o.path(), "position", vectorRefusal(spec["position"], "[x, y, z]"));
            o.setLocalPosition(v);
        }
        if (spec.contains("rotation")) {
            if (!readVec3(spec["rotation"], v)) fail(file, o.path(), "rotation", vectorRefusal(spec["rotation"], "[pitch, yaw, roll]"));
            o.setLocalRotation(Quat::euler(v));
        }
        if (spec.contains("scale")) {
            if (!readVec3(spec["scale"], v)) fail(file, o.path(), "scale", vectorRefusal(spec["scale"], "[x, y, z] or a number"));
            o.setLocalScale(v);
        }
    }

    // Creates the components now but only checks the field names; the values wait in `pending`,
    // since a link may name an object that is not built yet.
    void addComponents(GameObject& o, const json& list, const std::string& file, const Scope* scope) {
        if (!list.is_array()) fail(file, o.path(), "components", "must be an array");
        for (const auto& c : list) {
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                fail(file, o.path(), "components", "each component needs a \"type\"");
            std::string type = c["type"].get<std::string>();
            const TypeInfo* info = TypeRegistry::instance().find(type);
            // `create` is null for an abstract class, so naming one in a scene is reported just
            // like an unknown class.
            if (!info || !info->create) fail(file, o.path(), "type", "unknown component class '" + type + "'");
            Component* comp = info->create(o);
            for (auto it = c.begin(); it != c.end(); ++it) {
                if (it.key() == "type") continue;
                // "enabled" is not a registered field, so it is set here and skips the name check
                // below.
                if (it.key() == "enabled") {
                    if (!it->is_boolean()) fail(file, o.path(), type + ".enabled", "must be a bool");
                    comp->setEnabled(it->get<bool>());
                    continue;
                }
                if (!info->field(it.key())) fail(file, o.path(), type + "." + it.key(), "unknown field");
                // The component goes in directly, not just its class name, so two components of
                // the same class on one object each get their own values.
                pending.push_back({&o, type, comp, it.key(), *it, file, scope});
            }
        }
    }

    // Returns the new object with its whole subtree built and its fields queued. For a template
    // instance the order is: the template's content, the instance's own values, "set", then added
    // components and children; each step may override the ones before it.
    GameObject& build(const json& spec, GameObject* parent, const std::string& file, const Scope* scope) {
        if (!spec.is_object()) fail(file, parent ? parent->path() : "<root>", "", "an object must be a JSON object");
        // Types are checked before reading, so a bad id or name is reported rather than thrown by the parser.
        if (spec.contains("id") && !spec["id"].is_string()) fail(file, "<" + spec["id"].dump() + ">", "id", "must be a text");
        std::string localId = spec.value("id", std::string());
        if (spec.contains("name") && !spec["name"].is_string())
            fail(file, (parent ? parent->path() + "/" : std::string()) + localId, "name", "must be a text");

        GameObject* made = nullptr;
        if (spec.contains("prefab")) {
            if (!spec["prefab"].is_string()) fail(file, localId, "prefab", "must be a template name");
            if (localId.empty()) fail(file, parent ? parent->path() : "<root>", "id", "a template instance needs an id");
            // Sixteen nested templates pass and the seventeenth fails. Without this limit a
            // template that contains itself would recurse without end, as the JSON depth limit
            // only sees one file at a time. The count drops again below, so instances side by side
            // do not add up.
            if (++prefabDepth > 16) fail(file, localId, "prefab", "templates nest too deep (a cycle?)");
            std::string prefabName = spec["prefab"].get<std::string>();
            if (prefabName.find("..") != std::string::npos) fail(file, localId, "prefab", "bad template name");
            // A name may include a folder: "doors/red" becomes "prefabs/doors/red.json". The
            // leading "prefabs/" also keeps resolvePath from ever taking the name as an absolute
            // path.
            std::string shown = "prefabs/" + prefabName + ".json";
            const json& prefab = parseFile(resolvePath(shown), shown);
            if (!prefab.is_object()) fail(shown, "<root>", "", "a template file holds one object");
            auto inner = std::make_unique<Scope>();
            // Prefixes chain: instance "b" inside instance "a" gets "a/b/", so two copies of one
            // template never share full ids.
            inner->prefix = scope->prefix + localId + "/";
            inner->outer = scope;
            const Scope* innerScope = inner.get();
            scopes.push_back(std::move(inner));
            made = &build(prefab, parent, shown, innerScope);
            // The prefab root answers to the instance id as well as its own.
            if (!made->id().empty()) ids.erase(made->id());
            // Keeps the root reachable under its template id, which links inside the template and
            // "set" use. For instance "pump1" of a template whose root is "body", both
            // "pump1/body" and "pump1" find it, while the object itself carries the id "pump1".
            if (prefab.contains("id") && prefab["id"].is_string())
                ids[innerScope->prefix + prefab["id"].get<std::string>()] = made;
            registerId(scope->prefix + localId, *made, file);
            // The template root's own name never survives: the instance takes its id as its name
            // unless it gives one.
            if (!spec.contains("name")) made->setName(localId);
            applyCommon(*made, spec, file);
            // Comes after applyCommon, so a position given in "set" for the root beats the one on
            // the instance itself. Link values use the outer scope, because they are written in
            // the outer file and name objects as seen from there.
            if (spec.contains("set")) applyOverrides(spec["set"], file, innerScope, scope);
            --prefabDepth;
        } else {
            // An object without a name is named after its id; with neither, the name is empty.
            std::string name = spec.value("name", localId);
            made = &world->create(name, parent);
            registerId(localId.empty() ? std::string() : scope->prefix + localId, *made, file);
            applyCommon(*made, spec, file);
        }
        GameObject& o = *made;
        // Shared by both branches. With an instance, what is added here belongs to the outer file
        // and scope: a child "lamp" written under instance "pump1" in the scene gets the id
        // "lamp", not "pump1/lamp".
        if (spec.contains("components")) addComponents(o, spec["components"], file, scope);
        if (spec.contains("children")) {
            if (!spec["children"].is_array()) fail(file, o.path(), "children", "must be an array");
            for (const auto& child : spec["children"]) build(child, &o, file, scope);
        }
        return o;
    }

    void applyOverrides(const json& set, const std::string& file, const Scope* inner, const Scope* outer) {
        if (!set.is_object()) fail(file, inner->prefix, "set", "must map template ids to values");
        for (auto it = set.begin(); it != set.end(); ++it) {
            GameObject* target = nullptr;
            // An exact lookup, not findId: an override must not fall through to an object outside
            // the copy. With prefix "pump1/", the key "hose" means "pump1/hose", and "valve/knob"
            // reaches into an instance "valve" nested in the template.
            auto found = ids.find(inner->prefix + it.key());
            if (found != ids.end()) target = found->second;
            if (!target) fail(file, inner->prefix + it.key(), "set", "no such object in the template");
            if (!it->is_object()) fail(file, target->path(), "set", "must be an object of values");
            // Keys without a dot are gathered into one object, so that applyCommon can read them
            // just as it reads an object in a file.
            json common = json::object();
            for (auto kv = it->begin(); kv != it->end(); ++kv) {
                const std::string& key = kv.key();
                std::size_t dot = key.find('.');
                if (dot == std::string::npos) {
                    common[key] = *kv;
                    continue;
                }
                std::string cls = key.substr(0, dot), field = key.substr(dot + 1);
                const TypeInfo* info = TypeRegistry::instance().find(cls);
                if (!info) fail(file, target->path(), key, "unknown component class '" + cls + "'");
                if (field == "enabled") {
                    // Takes effect at once, so the component must already come from the template;
                    // one that the instance adds through its own "components" does not exist yet.
                    Component* c = target->getByTypeName(cls);
                    if (!c) fail(file, target->path(), key, "the object has no " + cls);
                    if (!kv->is_boolean()) fail(file, target->path(), key, "must be a bool");
                    c->setEnabled(kv->get<bool>());
                    continue;
                }
                if (!info->field(field)) fail(file, target->path(), key, "unknown field");
                // No component is given, only the class, so it is looked up when applied. The
                // entry lands behind those the template queued for its own fields, and so replaces
                // their values.
                pending.push_back({target, cls, nullptr, field, *kv, file, outer});
            }
            applyCommon(*target, common, file);
        }
    }

    // Null and "" give an empty link; any other text must lead to a component, or the load fails.
    Component* resolveComponent(const json& v, const FieldInfo& f, const PendingField& p, const std::string& fieldShown) {
        if (v.is_null()) return nullptr;
        if (!v.is_string()) fail(p.file, p.object->path(), fieldShown, "must be " + kindName(f.kind));
        std::string id = v.get<std::string>();
        if (id.empty()) return nullptr;
        int nth = 0;
        // N counts from zero: "box" and "box@0" mean the first matching component, "box@1" the
        // second. As the last '@' splits the text, an id that itself contains '@' needs an
        // explicit index.
        std::size_t at = id.rfind('@');
        if (at != std::string::npos) {
            try {
                nth = std::stoi(id.substr(at + 1));
            } catch (...) {
                fail(p.file, p.object->path(), fieldShown, "bad component index in '" + id + "'");
            }
            id = id.substr(0, at);
        }
        GameObject* target = findId(id, p.scope);
        if (!target) fail(p.file, p.object->path(), fieldShown, "no object with id '" + id + "'");
        const TypeInfo* linkType = TypeRegistry::instance().find(f.linkType);
        int seen = 0;
        // Components of a derived class match too, since isInstance is a dynamic_cast. `seen` goes
        // up only on a match, so other components on the object do not shift the index. If the
        // link's class is not registered, nothing matches.
        for (const auto& c : target->components())
            if (linkType && linkType->isInstance(*c) && seen++ == nth) return c.get();
        fail(p.file, p.object->path(), fieldShown, "object '" + id + "' has no " + f.linkType);
    }

    ObjectRef resolveObject(const json& v, const FieldInfo& f, const PendingField& p, const std::string& fieldShown) {
        if (v.is_null()) return {};
        if (!v.is_string()) fail(p.file, p.object->path(), fieldShown, "must be " + kindName(f.kind));
        std::string id = v.get<std::string>();
        if (id.empty()) return {};
        GameObject* target = findId(id, p.scope);
        if (!target) fail(p.file, p.object->path(), fieldShown, "no object with id '" + id + "'");
        return ObjectRef(target);
    }

    // Writes through an untyped pointer, so every cast below must agree with the FieldKind that
    // the field was registered with.
    void apply(const PendingField& p) {
        Component* c = p.component ? p.component : p.object->getByTypeName(p.className);
        std::string shown = p.className + "." + p.fieldName;
        if (!c) fail(p.file, p.object->path(), shown, "the object has no " + p.className);
        const TypeInfo* info = TypeRegistry::instance().find(p.className);
        // Dereferenced without a check because addComponents and applyOverrides both refuse
        // unknown classes and fields before queueing; any new code that queues entries must do the
        // same.
        const FieldInfo& f = *info->field(p.fieldName);
        void* ptr = f.ptr(*c);
        const json& v = p.value;
        // These helpers always throw, so the line after a failed check is never reached with a
        // value of the wrong type.
        auto bad = [&]() { fail(p.file, p.object->path(), shown, "must be " + kindName(f.kind)); };
        // A number of the right sort but beyond what the field holds (1e999 reads as 1e308).
        auto tooLarge = [&]() { fail(p.file, p.object->path(), shown, "number too large for " + kindName(f.kind)); };
        auto badVector = [&]() { fail(p.file, p.object->path(), shown, vectorRefusal(v, kindName(f.kind))); };
        switch (f.kind) {
            case FieldKind::Bool:
                if (!v.is_boolean()) bad();
                *static_cast<bool*>(ptr) = v.get<bool>();
                break;
            case FieldKind::Int:
                // 3.0 is refused here because the parser stores it as a floating-point number;
                // 3000000000 passes as an integer and is then stopped by the range check.
                if (!v.is_number_integer()) bad();
                if (!fitsInt(v)) tooLarge();
                *static_cast<int*>(ptr) = v.get<int>();
                break;
            case FieldKind::Float:
                // Integers are welcome too: 5 is read as 5.0.
                if (!v.is_number()) bad();
                if (!fitsFloat(v)) tooLarge();
                *static_cast<float*>(ptr) = v.get<float>();
                break;
            case FieldKind::Text:
                if (!v.is_string()) bad();
                *static_cast<std::string*>(ptr) = v.get<std::string>();
                break;
            case FieldKind::Vec3:
                if (!readVec3(v, *static_cast<Vec3*>(ptr))) badVector();
                break;
            case FieldKind::Color:
                if (!readColor(v, *static_cast<Color*>(ptr))) badVector();
                break;
            case FieldKind::TextArray: {
                if (!v.is_array()) bad();
                auto& out = *static_cast<std::vector<std::string>*>(ptr);
                // An array replaces the field's previous content, whether that came from the
                // constructor or from an earlier entry; it is not appended.
                out.clear();
                for (const auto& e : v) {
                    if (!e.is_string()) bad();
                    out.push_back(e.get<std::string>());
                }
                break;
            }
            case FieldKind::FloatArray: {
                if (!v.is_array()) bad();
                auto& out = *static_cast<std::vector<float>*>(ptr);
                out.clear();
                for (const auto& e : v) {
                    if (!e.is_number()) bad();
                    if (!fitsFloat(e)) tooLarge();
                    out.push_back(e.get<float>());
                }
                break;
            }
            case FieldKind::Object:
                *static_cast<ObjectRef*>(ptr) = resolveObject(v, f, p, shown);
                break;
            case FieldKind::ObjectArray: {
                if (!v.is_array()) bad();
                auto& out = *static_cast<std::vector<ObjectRef>*>(ptr);
                out.clear();
                // A null or "" element stays in as an empty reference, so positions match those in
                // the file.
                for (const auto& e : v) out.push_back(resolveObject(e, f, p, shown));
                break;
            }
            case FieldKind::Component:
                static_cast<LinkBase*>(ptr)->setBase(resolveComponent(v, f, p, shown));
                break;
            case FieldKind::ComponentArray: {
                if (!v.is_array()) bad();
                // Sized first, then every slot is set, including the empty ones; f.at points into
                // the vector, so it must not be resized while the loop runs.
                f.resize(*c, v.size());
                for (std::size_t i = 0; i < v.size(); ++i) f.at(*c, i)->setBase(resolveComponent(v[i], f, p, shown));
                break;
            }
        }
    }

    // Also called again on the same loader, so everything left by the previous load is cleared
    // first, apart from the file cache.
    void loadJson(World& w, const json& scene, const std::string& shown) {
        world = &w;
        ids.clear();
        pending.clear();
        scopes.clear();
        // Needed even though build counts back down: a throw in the middle of a template skips the
        // decrement.
        prefabDepth = 0;
        auto root = std::make_unique<Scope>();
        const Scope* rootScope = root.get();
        scopes.push_back(std::move(root));
        if (!scene.is_object() || !scene.contains("objects") || !scene["objects"].is_array())
            throw SceneError(shown + ": a scene file is {\"objects\": [...]}");
        // Follows the shape check, so a file that is not a scene is refused before the world is
        // touched.
        w.beginLoading();
        for (const auto& o : scene["objects"]) build(o, nullptr, shown, rootScope);
        // Starts only after the last object is built; before that, a link to a later object would
        // be reported as dangling. finishLoading in turn waits until every field has its value.
        for (const auto& p : pending) apply(p);
        pending.clear();
        w.finishLoading();
    }
};

SceneLoader::SceneLoader(std::string assetsDir) : assetsDir_(std::move(assetsDir)), impl_(std::make_unique<Impl>()) {
    // An empty directory stays empty, so files are then found relative to the working directory;
    // adding '/' would point at the root of the file system.
    if (!assetsDir_.empty() && assetsDir_.back() != '/') assetsDir_ += '/';
    impl_->assetsDir = assetsDir_;
}

SceneLoader::~SceneLoader() = default;

void SceneLoader::load(World& world, const std::string& sceneFile) {
    const json& scene = impl_->parseFile(impl_->resolvePath(sceneFile), sceneFile);
    impl_->loadJson(world, scene, sceneFile);
}

// The text is parsed anew on each call and is not cached, but templates it names still go through
// parseFile and the cache.
void SceneLoader::loadText(World& world, const std::string& text, const std::string& name) {
    impl_->loadJson(world, Impl::parseText(text, name), name);
}

// Reports only link fields marked as required; components of an unregistered class are skipped.
std::vector<std::string> lintScene(const World& world) {
    std::vector<std::string> out;
    world.forEachObject([&](GameObject& o) {
        for (const auto& c : o.components()) {
            const TypeInfo* info = TypeRegistry::instance().typeOf(*c);
            if (!info) continue;
            for (const auto& f : info->fields) {
                if (!f.required) continue;
                void* p = f.ptr(*c);
                bool empty = false;
                switch (f.kind) {
                    case FieldKind::Object: empty = !static_cast<ObjectRef*>(p)->get(); break;
                    case FieldKind::Component: empty = !static_cast<LinkBase*>(p)->getBase(); break;
                    // An array counts as empty only when it has no elements; one holding nothing
                    // but empty links is not reported.
                    case FieldKind::ObjectArray: empty = static_cast<std::vector<ObjectRef>*>(p)->empty(); break;
                    case FieldKind::ComponentArray: empty = f.size(*c) == 0; break;
                    default: break;
                }
                if (empty) out.push_back(o.path() + ": " + info->name + "." + f.name + " is empty");
            }
        }
    });
    return out;
}

}  // namespace rs
