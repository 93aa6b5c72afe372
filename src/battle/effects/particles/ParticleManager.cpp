/*
 * Lends out particles from a pool and records them in a queue, oldest first. When the pool gives
 * none, GetParticle takes the oldest from the front and puts it at the back, so the order stays
 * true. Start must have run, or requests yield null and returns do nothing.
 */
#include "battle/effects/particles/ParticleManager.h"

#include "battle/effects/particles/Particle.h"

#include <algorithm>

namespace kestrune {

void ParticleManager::Start() {
    _instance = this;
    _pool = Pool::Find("Particle");
    _template = &Template::Load("Prefab/ParticleWithoutPhysics");
}

void ParticleManager::Clear() {
    _instance = nullptr;
}

Particle* ParticleManager::GetParticle() {
    if (!_instance || !_instance->_pool)
        return nullptr;
    auto& live = _instance->_liveParticles;
    const Object* const spawned = _instance->_pool->Spawn(*_instance->_template);
    Particle* particle = spawned ? spawned->Get<Particle>() : nullptr;
    // Some may have gone with the unit they were stuck in.
    for (; !live.empty() && (!particle || !live.front()); live.pop_front()) {
        // Takes just the first live entry; further rounds only drop dead ones. The caller must
        // initialise a reused particle, as it still carries its old state.
        if (!particle)
            particle = live.front().Get();
    }
    if (particle)
        live.emplace_back(particle);
    return particle;
}

void ParticleManager::DespawnParticle(Particle& particle) {
    if (!_instance || !_instance->_pool)
        return;
    auto& live = _instance->_liveParticles;
    if (const auto found = std::find(live.begin(), live.end(), &particle); found != live.end())
        live.erase(found);
    _instance->_pool->Despawn(particle.Owner());
}

} // namespace kestrune
