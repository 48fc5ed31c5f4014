#pragma once
// Gearsmith's binding of the sounds page: the SoundRef of an item for each sound slot of
// its kind. The slots of a kind are numbered from 0 in the order its sheet lists them.
namespace library {
class ItemRecord;
class SoundRef;
} // namespace library

namespace gearsmith {

// Null for a kind or a slot without a sound reference.
library::SoundRef* ItemSoundRef(library::ItemRecord& item, int slot);

} // namespace gearsmith
