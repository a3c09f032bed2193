// The scene's look-at prompts, found by their fields' names: every component whose class has a
// prompt canvas (`uiCanvas`), with the object its look ray must hit (`obje`, `top`, or its own
// object), its canvases (`uiCanvas`, `uiCanvas2`) and its reach (`etkilesimMesafesi`,
// `interactionDistance`; 3 when the class has none). Templates and switched-off objects included.
#pragma once

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/scene/TypeRegistry.h"

namespace support {

struct LookAtPromptInfo {
    rs::Component* component = nullptr;
    const rs::TypeInfo* type = nullptr;
    rs::GameObject* target = nullptr;
    std::vector<rs::GameObject*> canvases;
    float reach = 3;
    std::string owner() const { return component->object().path() + ">" + type->name; }
};

inline std::vector<LookAtPromptInfo> lookAtPrompts(rs::World& world) {
    std::vector<LookAtPromptInfo> out;
    auto& registry = rs::TypeRegistry::instance();
    auto object = [](const rs::FieldInfo* f, rs::Component& c) -> rs::GameObject* {
        return f && f->kind == rs::FieldKind::Object ? static_cast<rs::ObjectRef*>(f->ptr(c))->get() : nullptr;
    };
    for (rs::Component* c : world.findAll<rs::Component>(true)) {
        const rs::TypeInfo* type = registry.find(c->typeName());
        if (!type || !type->field("uiCanvas")) continue;
        LookAtPromptInfo p;
        p.component = c;
        p.type = type;
        p.target = &c->object();
        for (const char* name : {"obje", "top"})
            if (type->field(name)) p.target = object(type->field(name), *c);
        for (const char* name : {"etkilesimMesafesi", "interactionDistance"})
            if (const rs::FieldInfo* f = type->field(name); f && f->kind == rs::FieldKind::Float)
                p.reach = *static_cast<float*>(f->ptr(*c));
        for (const char* name : {"uiCanvas", "uiCanvas2"})
            if (rs::GameObject* k = object(type->field(name), *c)) p.canvases.push_back(k);
        if (p.target && !p.canvases.empty()) out.push_back(p);
    }
    return out;
}

}  // namespace support
