// What the market customer's walk in and walk out share: the animation flag they drive, the
// error a walker logs without its navigation agent or animation controller, and the save keys
// read at the till.
#pragma once

namespace game {

inline constexpr const char* kWalkingFlag = "IsWalking";

// The walkers' form of the missing-agent error: they need an animation controller too.
inline constexpr const char* kWalkerMissingAgentError =
    "Bu script, navigasyon ajanı (NavAgent) ve animasyon kontrolcüsü (Animator) olan bir objeye eklenmelidir!";

// Save keys (integers, default 0). "TutorialYaya" is 1 once the first customer reached the till
// and switched the guide marker on; "EmployeeCasier" is 1 while the cashier is hired (written
// by the staff page).
inline constexpr const char* kTutorialYayaKey = "TutorialYaya";
inline constexpr const char* kCashierKey = "EmployeeCasier";

}  // namespace game
