// The web addresses the shell opens, kept in the settings file under these keys.
#pragma once

namespace rs {
class Behaviour;
}

namespace game {

inline constexpr const char* kChatInviteSetting = "chatInviteUrl";  // the community chat invitation
inline constexpr const char* kStorePageSetting = "storePageUrl";    // the game's app-store page

// Opens the address stored under `settingKey` in the browser. An empty setting is logged and
// nothing is opened; an address that is not http(s) is refused by the platform with a log line.
bool openWebLink(rs::Behaviour& from, const char* settingKey);

}  // namespace game
