#include "presentation/particle_despawner.h"

#include "platform/ui.h"
#include "presentation/pool_manager.h"

void ParticleDespawner::Update() {
  if (ps == nullptr || ps->IsAlive()) return;
  if (GPoolManager* pool = GPoolManager::instance()) pool->Despawn(&node());
}
