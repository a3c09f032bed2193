// Loads a scene file (JSON) with its template files into a World.
//
// A scene file is {"objects": [object, ...]}. An object:
//   "id"        stable id, unique in the scene; links name objects by it
//   "name", "tag", "active" (default true), "template" (kept only to be copied; default false)
//   "position" [x,y,z], "rotation" [pitch,yaw,roll] in degrees, "scale" [x,y,z] or a number
//   "components" [{"type": "Class", "enabled": bool, "<field>": value, ...}, ...]
//   "children" [object, ...]
//   "prefab": "name" instances assets/prefabs/name.json here. The prefab's own ids become
//        "<instance id>/<id>" (its root takes the instance's id); links inside the prefab find
//        those first, then scene ids. The instance's own keys override the prefab root's,
//        its "components" and "children" are added to the root, and
//        "set": {"<prefab id>": {"Class.field": value, "active": bool, "position": [...], ...}}
//        overrides values inside the copy.
// Field values: bool, number, text, [x,y,z], [r,g,b(,a)], an id (object link), "id" or
// "id@N" (component link: the first, or the N-th, component of the field's class on that
// object), null (empty link), and arrays of these.
// Any fault (unknown class or field, wrong type, dangling link, duplicate id, bad JSON) throws
// SceneError naming the file, the object path and the field.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace rs {

class World;

class SceneError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SceneLoader {
public:
    explicit SceneLoader(std::string assetsDir);
    ~SceneLoader();

    // Loads `sceneFile` (relative to the assets directory, or absolute) into an empty world and
    // runs the creation steps. Parsed files are cached, so a reload does not read them again.
    void load(World& world, const std::string& sceneFile);
    // Loads scene text directly (tests); `name` is used in messages.
    void loadText(World& world, const std::string& text, const std::string& name = "<text>");

    const std::string& assetsDir() const { return assetsDir_; }

private:
    struct Impl;
    std::string assetsDir_;
    std::unique_ptr<Impl> impl_;
};

// Every required link that the loaded scene leaves empty, one line each
// ("<object path>: <Class>.<field> is empty"). Templates count too.
std::vector<std::string> lintScene(const World& world);

}  // namespace rs
