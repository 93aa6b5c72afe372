#include "combat/units/Unit.h"

#include "battle/effects/particles/Particle.h"

namespace kestrune {

void Unit::Describe(Fields& fields) {
    HittableObject::Describe(fields);
    fields.Add("_type", _type);
    fields.Add("_bodyTransform", _bodyTransform);
}

void Unit::AddAttachedParticle(Particle& particle) {
    _attachedParticles.emplace_back(&particle);
}

} // namespace kestrune
