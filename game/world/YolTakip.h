// YolTakip: walks its object's navigation agent once along a list of points and leaves it
// standing at the last. Each frame, once less than 0.1 m remains it heads for the next point,
// and while a later point exists it turns towards that one (the point after its destination) by
// the fraction donmeHizi x frame time. Without an agent it does nothing.
// A destination just set is not arrived at: while its path is still being planned the agent
// reports the distance left to the previous point, so the advance also waits for the path.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/nav/NavAgent.h"

namespace game {

class YolTakip : public rs::Behaviour {
    RS_COMPONENT(YolTakip)
public:
    static constexpr float kReachedDistance = 0.1f;  // metres

    std::vector<rs::ObjectRef> hedefNoktalari;  // the points, in order

    void onFirstFrame() override;
    void onFrame() override;
    // Heads for the point at hedefNoktaIndex, if any, and moves the index on.
    void HedefeGit();
    // Turns towards the point at hedefNoktaIndex, if any.
    void Dondur();

    int pointIndex() const { return hedefNoktaIndex; }

private:
    int hedefNoktaIndex = 0;  // the next point to head for
    rs::Link<rs::NavAgent> agent;
    float donmeHizi = 5;      // turn rate, fraction per second
};

}  // namespace game
