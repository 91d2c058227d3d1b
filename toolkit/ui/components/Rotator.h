#pragma once
// Spins its object by a fixed step every frame: `RotationVector` x `RotationSpeed` degrees as
// Euler angles in the object's own space. The step is per frame, not per second.

#include "platform_if/scene/Component.h"
#include "platform_if/scene/Transform.h"
#include "platform_if/scene/Vector3.h"

namespace Components {

class Rotator : public Norvale::Scene::Component {
  public:
    Norvale::Scene::Vector3 RotationVector() const { return rotationVector_; }
    void SetRotationVector(Norvale::Scene::Vector3 vector) { rotationVector_ = vector; }
    float RotationSpeed() const { return rotationSpeed_; }
    void SetRotationSpeed(float speed) { rotationSpeed_ = speed; }

  protected:
    void Update() override { Transform().Rotate(rotationVector_ * rotationSpeed_); }

  private:
    Norvale::Scene::Vector3 rotationVector_;
    float rotationSpeed_ = 45;
};

}  // namespace Components
