// The actors' record and its renewal.
#include "actors/actors.h"

#include "shared/renew.h"

Actors gActors;

void RenewActors() {
    // Each table's reset frees the pictures its records hold.
    ClearEffects();
    ClearBullets();
    ResetUnitTable();
    ResetBossTable();
    ResetDust();
    Renew(gActors);
}
