// Resolution of driver paths against a running world.
#include "engine/driver/DriverPath.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

#include "engine/core/World.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Widgets.h"

namespace rs {

namespace {

// Walks from the object up through its parents, so a child counts as inside a template even when
// only an ancestor is marked as one.
bool insideTemplate(const GameObject& o) {
    for (const GameObject* p = &o; p; p = p->parent())
        if (p->isTemplate()) return true;
    return false;
}

// Reads from i up to the first character in stops, or to the end of the string, and leaves i on
// that stop character so the caller can tell what ended the word. The result is empty when i
// already sits on a stop or at the end.
std::string readWord(const std::string& s, std::size_t& i, const char* stops) {
    std::size_t start = i;
    while (i < s.size() && !std::strchr(stops, s[i])) ++i;
    return s.substr(start, i - start);
}

// Looks at this object alone, not its children; the first match in component order wins, and
// nullptr means there is none.
Component* componentOfClass(const GameObject& o, const TypeInfo& type) {
    for (const auto& c : o.components())
        if (type.isInstance(*c)) return c.get();
    return nullptr;
}

// A button bound to a component that runs several operations in turn (a text list field named
// "operations") is bound to each of them.
bool listsOperation(const Button& b, const std::string& wanted) {
    GameObject* target = b.target.get();
    std::size_t dot = b.operation.find('.');
    // The operation has to read "Class.Op": the part before the first dot names the component on
    // the target that the button is bound to. Without a target or a dot there is nothing to look
    // up.
    if (!target || dot == std::string::npos) return false;
    Component* bound = target->getByTypeName(b.operation.substr(0, dot));
    const TypeInfo* type = bound ? TypeRegistry::instance().typeOf(*bound) : nullptr;
    const FieldInfo* f = type ? type->field("operations") : nullptr;
    // The kind has to be checked before the cast below, since ptr() hands out an untyped pointer
    // and only a TextArray field holds a vector of strings.
    if (!f || f->kind != FieldKind::TextArray) return false;
    for (const std::string& op : *static_cast<const std::vector<std::string>*>(f->ptr(*bound)))
        if (op == wanted) return true;
    return false;
}

// Matches one name per level, depth first from the roots. When a matching object has no full match
// beneath it, the search backs up and tries the next sibling, so with two roots named "World" the
// second is still reached if the first lacks the child. Templates and inactive objects are not
// filtered out here. parts must not be empty, because the walk reads parts[0] at once; the caller
// checks that.
GameObject* findByNames(const World& world, const std::vector<std::string>& parts) {
    std::function<GameObject*(GameObject&, std::size_t)> walk = [&](GameObject& o, std::size_t depth) -> GameObject* {
        if (parts[depth] != "*" && parts[depth] != o.name()) return nullptr;
        if (depth + 1 == parts.size()) return &o;
        for (GameObject* c : o.children())
            if (GameObject* f = walk(*c, depth + 1)) return f;
        return nullptr;
    };
    for (GameObject* r : world.roots())
        if (GameObject* f = walk(*r, 0)) return f;
    return nullptr;
}

}  // namespace

// Works in two stages that share the cursor i. The first character picks how the start is found,
// and each of the three branches either sets t.object or fails. The loop then consumes one step at
// a time, moving t.object and t.component along. A null t.component means the object itself is in
// hand, as it is after a start by names.
std::optional<PathTarget> resolvePath(const World& world, const std::string& path, std::string& error) {
    PathTarget t;
    std::size_t i = 0;
    const auto& registry = TypeRegistry::instance();

    if (path.empty()) {
        error = "empty path";
        return std::nullopt;
    }
    if (path[0] == '@') {
        ++i;
        std::string cls = readWord(path, i, ".>[#~");
        int nth = 1;
        // The index comes before any "~(": in "@Car#2~(Pump)" it is read here, while a "#" after
        // the closing bracket would reach the step loop and be refused as unexpected.
        if (i < path.size() && path[i] == '#') {
            ++i;
            std::string n = readWord(path, i, ".>[~");
            try {
                nth = std::stoi(n);
            } catch (...) {
                error = "bad index after #: " + n;
                return std::nullopt;
            }
        }
        // "~(PATH)": the candidates by their distance from PATH's object, nearest first.
        std::optional<Vec3> near;
        // i may equal path.size() here, which compare() accepts and simply reports as no match.
        if (path.compare(i, 2, "~(") == 0) {
            std::size_t close = path.find(')', i);
            if (close == std::string::npos) {
                error = "no ')' after ~(";
                return std::nullopt;
            }
            // The inner path is resolved by the same rules and may itself use "@", "=" or steps.
            // If it fails, its own message in error is passed on unchanged.
            auto from = resolvePath(world, path.substr(i + 2, close - i - 2), error);
            if (!from) return std::nullopt;
            near = from->object->position();
            i = close + 1;
        }
        const TypeInfo* type = registry.find(cls);
        if (!type) {
            error = "unknown class " + cls;
            return std::nullopt;
        }
        // Kept apart so that active candidates can be placed ahead of inactive ones whatever their
        // distance.
        std::vector<Component*> active, inactive;
        world.forEachObject([&](GameObject& o) {
            if (o.isBeingRemoved() || insideTemplate(o)) return;
            for (const auto& c : o.components())
                if (type->isInstance(*c)) (o.activeInHierarchy() ? active : inactive).push_back(c.get());
        });
        if (near) {
            auto byDistance = [&](const Component* a, const Component* b) {
                return distance(a->object().position(), *near) < distance(b->object().position(), *near);
            };
            // A stable sort keeps scene visiting order between candidates at equal distance, so
            // the same path picks the same one each time. With active ones at 5 and 2 metres and
            // an inactive one at 1 metre, the joined order is 2, 5, 1, and "#3" gives the inactive
            // one.
            std::stable_sort(active.begin(), active.end(), byDistance);
            std::stable_sort(inactive.begin(), inactive.end(), byDistance);
        }
        active.insert(active.end(), inactive.begin(), inactive.end());
        // nth counts from 1, so "#0" and negative numbers fail here, before the cast to an
        // unsigned type could turn them into huge indices.
        if (nth < 1 || static_cast<std::size_t>(nth) > active.size()) {
            error = "no " + std::to_string(nth) + (nth == 1 ? "st" : "th") + " object with " + cls;
            return std::nullopt;
        }
        t.component = active[static_cast<std::size_t>(nth - 1)];
        t.object = &t.component->object();
    } else if (path[0] == '=') {
        ++i;
        std::string cls = readWord(path, i, ".>[");
        std::string op;
        if (i < path.size() && path[i] == '.') {
            ++i;
            op = readWord(path, i, ".>[");
        }
        // For "=Shop.Buy" this is "Shop.Buy", compared as a whole with the button's own operation
        // string.
        std::string wanted = cls + "." + op;
        world.forEachObject([&](GameObject& o) {
            // The visitor has no way to end the walk, so once a button is found the remaining
            // objects are passed over; this keeps the first hit.
            if (t.component || insideTemplate(o)) return;
            for (Button* b : o.getAll<Button>())
                if (isShown(*b) && (b->operation == wanted || listsOperation(*b, wanted))) {
                    t.component = b;
                    t.object = &o;
                    return;
                }
        });
        if (!t.component) {
            error = "no shown button bound to " + wanted;
            return std::nullopt;
        }
    } else {
        std::string names = readWord(path, i, ".>[");
        std::vector<std::string> parts;
        std::size_t start = 0;
        while (start <= names.size()) {
            std::size_t slash = names.find('/', start);
            std::string part = names.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
            // Empty pieces are dropped, so "/World//Pump1/" gives the two names World and Pump1.
            if (!part.empty()) parts.push_back(part);
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
        if (parts.empty() || !(t.object = findByNames(world, parts))) {
            error = "no object at " + names;
            return std::nullopt;
        }
    }

    // Array state for "[i]" after an array field.
    const FieldInfo* pendingArray = nullptr;
    Component* arrayOwner = nullptr;

    while (i < path.size()) {
        char c = path[i++];
        if (c == '.') {
            std::string name = readWord(path, i, ".>[");
            // With a component in hand only that component is searched. With just an object, its
            // components are tried in order and the first whose type has the field becomes the
            // owner.
            Component* owner = t.component;
            const FieldInfo* f = nullptr;
            if (owner) {
                if (const TypeInfo* type = registry.typeOf(*owner)) f = type->field(name);
            } else if (t.object) {
                for (const auto& comp : t.object->components())
                    if (const TypeInfo* type = registry.typeOf(*comp); type && (f = type->field(name))) {
                        owner = comp.get();
                        break;
                    }
            }
            if (!f || !owner) {
                error = "no field ." + name + " on " + (t.object ? t.object->path() : std::string("?"));
                return std::nullopt;
            }
            void* p = f->ptr(*owner);
            // The value kinds copy the value into t and leave the object and component in hand as
            // they were; the link kinds move on to their target.
            switch (f->kind) {
                case FieldKind::Bool:
                    t.kind = PathTarget::Kind::Bool;
                    t.boolValue = *static_cast<bool*>(p);
                    break;
                case FieldKind::Int:
                    t.kind = PathTarget::Kind::Number;
                    t.number = *static_cast<int*>(p);
                    t.integer = true;
                    break;
                case FieldKind::Float:
                    t.kind = PathTarget::Kind::Number;
                    t.number = *static_cast<float*>(p);
                    t.integer = false;
                    break;
                case FieldKind::Text:
                    t.kind = PathTarget::Kind::Text;
                    t.text = *static_cast<std::string*>(p);
                    break;
                case FieldKind::Object: {
                    GameObject* o = static_cast<ObjectRef*>(p)->get();
                    if (!o) {
                        error = "." + name + " is empty";
                        return std::nullopt;
                    }
                    t.object = o;
                    // Cleared so that a following ".field" searches all components of the new
                    // object instead of staying with the component that held the link.
                    t.component = nullptr;
                    break;
                }
                case FieldKind::Component: {
                    Component* comp = static_cast<LinkBase*>(p)->getBase();
                    if (!comp) {
                        error = "." + name + " is empty";
                        return std::nullopt;
                    }
                    t.component = comp;
                    t.object = &comp->object();
                    break;
                }
                case FieldKind::ObjectArray:
                case FieldKind::ComponentArray:
                    // Nothing is picked yet. The owner is kept beside the field because
                    // t.component may be null when the field was found through the object.
                    pendingArray = f;
                    arrayOwner = owner;
                    break;
                default:
                    error = "." + name + " cannot be read by the driver";
                    return std::nullopt;
            }
        } else if (c == '[') {
            std::string n = readWord(path, i, "]");
            if (i < path.size()) ++i;
            if (!pendingArray) {
                error = "[" + n + "] follows no array field";
                return std::nullopt;
            }
            std::size_t idx = 0;
            // stoul throws on text without a leading number, such as "[]" or "[x]". It accepts
            // "-1" by wrapping it to a huge value, which the range checks below then turn down.
            try {
                idx = static_cast<std::size_t>(std::stoul(n));
            } catch (...) {
                error = "bad array index " + n;
                return std::nullopt;
            }
            void* p = pendingArray->ptr(*arrayOwner);
            if (pendingArray->kind == FieldKind::ObjectArray) {
                auto& v = *static_cast<std::vector<ObjectRef>*>(p);
                GameObject* o = idx < v.size() ? v[idx].get() : nullptr;
                if (!o) {
                    error = "[" + n + "] is empty or out of range";
                    return std::nullopt;
                }
                t.object = o;
                t.component = nullptr;
            } else {
                // Component arrays are read through size() and at(), so this code needs no
                // knowledge of their element type. The index is compared first, so at() is called
                // only within range.
                Component* comp = idx < pendingArray->size(*arrayOwner) ? pendingArray->at(*arrayOwner, idx)->getBase() : nullptr;
                if (!comp) {
                    error = "[" + n + "] is empty or out of range";
                    return std::nullopt;
                }
                t.component = comp;
                t.object = &comp->object();
            }
            // One index uses up the array, so "[0][1]" fails at the second bracket.
            pendingArray = nullptr;
        } else if (c == '>') {
            std::string cls = readWord(path, i, ".>[");
            const TypeInfo* type = registry.find(cls);
            if (!type) {
                error = "unknown class " + cls;
                return std::nullopt;
            }
            Component* found = nullptr;
            // Parents are tested before their children, and a hit ends the search in all remaining
            // branches. t.object is never null here, since every start and every link step fails
            // rather than leave it empty.
            std::function<void(GameObject&)> walk = [&](GameObject& o) {
                if (found) return;
                if ((found = componentOfClass(o, *type))) return;
                for (GameObject* ch : o.children()) walk(*ch);
            };
            walk(*t.object);
            if (!found) {
                error = "no " + cls + " at or below " + t.object->path();
                return std::nullopt;
            }
            t.component = found;
            t.object = &found->object();
        } else {
            // Reached, for example, by "[0]x", where the character after the bracket starts no
            // known step.
            error = std::string("unexpected '") + c + "' in path";
            return std::nullopt;
        }
    }
    // A path may end on an object, a component or a value, but not on a whole array, which
    // PathTarget has no place for.
    if (pendingArray) {
        error = "an array field needs [index]";
        return std::nullopt;
    }
    return t;
}

}  // namespace rs
