// Registers every engine component class with the type registry (call once at start-up).
#pragma once

namespace rs {
void registerEngineTypes();
}
