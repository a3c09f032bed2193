// Button invocation through the type registry, text input editing, and visibility helpers.
#include "engine/ui/Widgets.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"

namespace rs {

namespace {

// Calls "Class.Operation" on the first component of that class on `target`.
bool callBound(const ObjectRef& target, const std::string& operation, const std::string& argument,
               const std::string& who) {
    GameObject* t = target.get();
    // Splits at the first dot, so "Shop.Open" gives class "Shop" and operation "Open", while
    // "A.B.C" gives "A" and "B.C".
    std::size_t dot = operation.find('.');
    if (!t || dot == std::string::npos) {
        log::warn(who + ": no target or operation to call");
        return false;
    }
    std::string cls = operation.substr(0, dot);
    std::string op = operation.substr(dot + 1);
    const TypeInfo* info = TypeRegistry::instance().find(cls);
    Component* c = t->getByTypeName(cls);
    const OperationInfo* o = info ? info->operation(op) : nullptr;
    // The class must be registered with that operation and also be present on the target; either
    // one missing ends in the same warning.
    if (!c || !o) {
        log::warn(who + ": " + operation + " not found on " + t->path());
        return false;
    }
    // An argument the operation rejects with std::invalid_argument becomes a warning and a false
    // result. Other exception types pass through to the caller.
    try {
        o->call(*c, argument);
    } catch (const std::invalid_argument& e) {
        log::warn(who + ": " + operation + ": " + e.what());
        return false;
    }
    return true;
}

}  // namespace

bool Button::invoke() const {
    // Counted before the call, so a press whose target or operation is missing still raises
    // pressCount().
    ++pressCount_;
    return callBound(target, operation, argument, "Button " + object().path());
}

void Slider::setValueFromUser(float v) {
    // std::clamp needs lo <= hi, so the bounds are sorted first; a slider with minValue 10 and
    // maxValue 0 still accepts 0..10.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (v == value) return;
    value = v;
    if (!target.isSet() || operation.empty()) return;
    char buf[32];
    // std::to_chars ignores the locale, so the decimal separator stays a point, and it writes the
    // shortest text that reads back as the same float.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    callBound(target, operation, ec == std::errc() ? std::string(buf, end) : std::string("0"), "Slider " + object().path());
}

float Slider::normalizedValue() const {
    // The span keeps its sign, so a reversed slider works: min 10, max 0, value 2.5 gives -7.5 /
    // -10 = 0.75. A span near zero returns 0 rather than dividing.
    const float span = maxValue - minValue;
    if (std::fabs(span) < 1e-9f) return 0;
    return std::clamp((value - minValue) / span, 0.0f, 1.0f);
}

void InputField::insertText(const std::string& utf8) {
    // Game code can replace the public text without moving the caret, so a caret out of range goes
    // to the end before it is used as an index.
    if (caret < 0 || caret > static_cast<int>(text.size())) caret = static_cast<int>(text.size());
    text.insert(static_cast<std::size_t>(caret), utf8);
    caret += static_cast<int>(utf8.size());
    fireChanged();
}

void InputField::backspace() {
    if (caret < 0 || caret > static_cast<int>(text.size())) caret = static_cast<int>(text.size());
    if (caret == 0) return;
    // Step back over UTF-8 continuation bytes so a whole character goes.
    int start = caret - 1;
    while (start > 0 && (static_cast<unsigned char>(text[static_cast<std::size_t>(start)]) & 0xC0) == 0x80) --start;
    // For "aé" (3 bytes) with the caret at 3, the scan passes the continuation byte at 2 and stops
    // at 1, so two bytes go and the caret becomes 1.
    text.erase(static_cast<std::size_t>(start), static_cast<std::size_t>(caret - start));
    caret = start;
    fireChanged();
}

void InputField::fireChanged() const {
    // An unbound field is normal, so it is skipped here; callBound would log a warning on every
    // keystroke.
    if (target.isSet() && !operation.empty()) callBound(target, operation, text, "InputField " + object().path());
}

bool isShown(const Component& widget) {
    const GameObject& o = widget.object();
    return o.activeInHierarchy() && widget.enabled() && !o.isBeingRemoved();
}

Canvas* canvasOf(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (Canvas* c = o->get<Canvas>()) return c;
    return nullptr;
}

}  // namespace rs
