#include "gearsmith/item_sound_ref.h"

#include <initializer_list>

#include "library/control_item.h"
#include "library/item_maker_item.h"
#include "library/multi_use_item.h"
#include "library/projectile_item.h"
#include "library/repair_item.h"
#include "library/utility_item.h"
#include "library/vehicle_maker_item.h"
#include "library/warp_item.h"

namespace gearsmith {

namespace {

SoundRef* Pick(std::initializer_list<SoundRef*> refs, int slot)
{
    if (slot < 0 || size_t(slot) >= refs.size()) {
        return nullptr;
    }
    return *(refs.begin() + slot);
}

} // namespace

SoundRef* ItemSoundRef(ItemRecord& item, int slot)
{
    if (auto* p = dynamic_cast<ProjectileItem*>(&item)) {
        return Pick({&p->firingSound, &p->explosionSound, &p->bounceSound, &p->prefireSound}, slot);
    }
    if (auto* v = dynamic_cast<VehicleMakerItem*>(&item)) {
        return Pick({&v->prefireSound}, slot);
    }
    if (auto* m = dynamic_cast<MultiUseItem*>(&item)) {
        return Pick({&m->firingSound, &m->prefireSound}, slot);
    }
    if (auto* r = dynamic_cast<RepairItem*>(&item)) {
        return Pick({&r->repairSound, &r->prefireSound}, slot);
    }
    if (auto* c = dynamic_cast<ControlItem*>(&item)) {
        return Pick({&c->fireSound, &c->prefireSound}, slot);
    }
    if (auto* u = dynamic_cast<UtilityItem*>(&item)) {
        return Pick({&u->activateSound}, slot);
    }
    if (auto* i = dynamic_cast<ItemMakerItem*>(&item)) {
        return Pick({&i->prefireSound}, slot);
    }
    if (auto* w = dynamic_cast<WarpItem*>(&item)) {
        return Pick({&w->warpSound, &w->prefireSound}, slot);
    }
    return nullptr;
}

} // namespace gearsmith
