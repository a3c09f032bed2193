// Save keys of the game shell (types and defaults as every reader uses them).
#pragma once

namespace game {

inline constexpr const char* kTutorialFirstKey = "TutorialFirst";  // int: 1 once the station is named
inline constexpr const char* kSavedTextKey = "SavedText";          // text: the station's name
inline constexpr const char* kVolumeKey = "SesSeviyesi";           // float: master volume, 0..1
inline constexpr const char* kQualityKey = "QualitySec";           // int: 0 Low .. 3 Ultra
inline constexpr const char* kQualityFirstTimeKey = "QualitySecFirstTime";  // int: 1 once stored
inline constexpr const char* kChatRewardKey = "RateUsOylandi2";    // int: 1 once the 3000 is taken
inline constexpr const char* kStoreRewardKey = "RateUsOylandi";    // int: 1 once the 1000 is taken
inline constexpr const char* kSleepingKey = "Uyuyor";              // int: 1 from a sleep to the next load
inline constexpr const char* kDogOwnedKey = "Dog1Buy";             // int: 1 while a dog is owned

}  // namespace game
