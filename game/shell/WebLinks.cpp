// Opening a web address named by a key of the settings file.
#include "game/shell/WebLinks.h"

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace game {

bool openWebLink(rs::Behaviour& from, const char* settingKey) {
    rs::Platform& platform = *from.engine().platform;
    const std::string& url = platform.setting(settingKey);
    if (url.empty()) {
        rs::log::warn(std::string(from.typeName()) + ": no web address under \"" + settingKey + "\" in the settings file");
        return false;
    }
    return platform.openUrl(url);
}

}  // namespace game
