// CopObjeyeBakma: the bin. While the player holds garbage and looks at the bin within reach, its
// throw button shows; the throw (CopuAt) hides the held garbage and takes one item off the
// garbage count.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"

namespace game {

class CopSpawn;

class CopObjeyeBakma : public rs::Behaviour {
    RS_COMPONENT(CopObjeyeBakma)
public:
    rs::ObjectRef obje;      // target of the prompt
    rs::ObjectRef uiCanvas;  // the prompt canvas with the throw button
    float etkilesimMesafesi = 3;
    rs::Link<rs::Camera> kamera;  // the viewer, set by the scene
    rs::ObjectRef cop;            // the held-garbage object
    rs::Link<CopSpawn> script;    // the garbage spawner

    void onFirstFrame() override;
    void onFrame() override;
    // Scene-bound: the throw button.
    void CopuAt();

private:
    bool holding() const;
    bool objeyeBakiyor = false;
};

}  // namespace game
