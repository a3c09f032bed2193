// Hirsiz: the thief. He sounds his alarm, shows his alert and walks his route; at its last
// waypoint he takes 15 % of the balance, shows the loss for 3 s and is removed. A bodyguard who
// reaches him first catches him (HirsizYakala): a punch, a burst, the caught panel for 0.4 s,
// and he is removed. Either way the removed thief re-arms his spawner.
#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/nav/NavAgent.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/Widgets.h"

namespace game {

class HirsizSpawner;

class Hirsiz : public rs::Behaviour {
    RS_COMPONENT(Hirsiz)
public:
    std::vector<rs::ObjectRef> waypoints;  // the route; the last waypoint is the place of the theft
    rs::ObjectRef obje;                    // target of the thief's prompt
    rs::ObjectRef uiCanvas;                // the thief's prompt canvas
    float etkilesimMesafesi = 3;
    bool genelOk = false;                  // while true the prompt test is skipped
    rs::ObjectRef HirsizAlert;             // on from his arrival until the theft or the capture
    rs::ObjectRef WaitingText;             // off for his first second
    rs::Link<rs::Label> paraText, paraText2;
    int mevcutPara = 0;                    // the balance read at the theft
    int moneyToSteal = 0;
    int remainingMoney = 0;
    rs::ObjectRef CalinanPara;             // the stolen-money panel
    rs::Link<rs::Label> CalinanParaText;
    rs::Link<rs::ParticleEffect> partikulSistemi;  // played on capture
    rs::ObjectRef HirsizYakalandi;         // the caught panel
    rs::Link<rs::AudioSource> punchSound;
    rs::Link<rs::AudioSource> HirsizAlarm; // plays from his arrival until the theft or the capture
    rs::Link<rs::NavAgent> hirsizNavMesh;  // the agent a capture stops (its own)
    rs::ObjectRef indisciator;             // a marker, off for his first second
    rs::Link<HirsizSpawner> script;        // re-armed when he is removed

    static constexpr float kShareStolen = 0.15f;
    static constexpr float kLossShownSeconds = 3;
    static constexpr float kCaughtShownSeconds = 0.4f;

    void onFirstFrame() override;
    void onFrame() override;
    void onPhysicsStep() override;
    void MoveToNextWaypoint();
    // The capture; called by a bodyguard who reaches him.
    void HirsizYakala();

    // 15 % of `balance`, multiplied in single precision and rounded down.
    static int stolenShare(int balance);

    bool stolen() const { return hasStolen; }
    bool caught() const { return isCaught; }

private:
    void steal();
    void rearmSpawner();
    rs::Routine HirsizGeliyo();
    rs::Routine ParaCalindi();
    rs::Routine HirsizYakalaOK();

    int currentWaypointIndex = 0;
    rs::Link<rs::NavAgent> agent;
    rs::Link<rs::Camera> kamera;
    bool objeyeBakiyor = false;
    bool hasStolen = false;
    bool isCaught = false;  // a second bodyguard's reach does not punch him again
    bool idle = false;      // no agent of his own: he does nothing but his prompt
};

}  // namespace game
