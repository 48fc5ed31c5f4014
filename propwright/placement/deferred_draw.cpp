/*
 * Orders collected sprite draws by pairwise comparison and draws them. DrawDeferred works on its
 * own copy of the items and asks CompareDeferredItems which of two goes later; that answer depends
 * on overlap, sort key and the sprites' sort transforms.
 */
#include "propwright/placement/deferred_draw.h"

#include "library/sprite.h"

#include <vector>

using namespace library;

namespace propwright::placement {

namespace {

bool BoxesMeet(const Rect& a, const Rect& b)
{
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

int Centre(const SpriteDrawItem& item)
{
    return item.x + item.sprite->Header().frameWidth / 2;
}

int ByKeyThenCentre(const SpriteDrawItem& a, const SpriteDrawItem& b)
{
    const int byKey = a.sortKey - b.sortKey;
    return byKey != 0 ? byKey : Centre(a) - Centre(b);
}

} // namespace

int CompareDeferredItems(const SpriteDrawItem& a, const SpriteDrawItem& b)
{
    const int ta = a.sprite->Header().sortTransform, tb = b.sprite->Header().sortTransform;
    if ((ta == 5 && tb == 5) || !BoxesMeet(a.box, b.box))
        return 0;
    // Past this point at least one transform is 0. If the other is 1, keys 100 and 90 with centres
    // 40 and 20 compare as 60 - 70 = -10, so the first goes earlier despite its larger key.
    if (ta != 0 && tb != 0)
        return ByKeyThenCentre(a, b);
    const int ca = Centre(a), cb = Centre(b);
    int diagonal = 0;
    if (ta == 1 || tb == 1)
        diagonal = (a.sortKey - ca) - (b.sortKey - cb);
    else if (ta == 2 || tb == 2)
        diagonal = (a.sortKey + ca) - (b.sortKey + cb);
    else
        return ByKeyThenCentre(a, b);
    return diagonal != 0 ? diagonal : a.sortKey - b.sortKey;
}

void DrawDeferred(std::span<const SpriteDrawItem> items, Surface& target)
{
    std::vector<SpriteDrawItem> slots(items.begin(), items.end());
    std::vector<size_t> marks(slots.size(), 0);
    const size_t count = slots.size();
    for (size_t pass = 1; pass <= count; ++pass) {
        SpriteDrawItem candidate = slots[pass - 1];
        for (size_t k = pass; k < count;) {
            if (marks[k] < pass && CompareDeferredItems(candidate, slots[k]) > 0) {
                std::swap(candidate, slots[k]);
                marks[k] = pass;
                // The new candidate has to face every later slot again. The mark bars a slot from
                // a second exchange in this pass, so the restarts end even if comparisons form a
                // cycle.
                k = pass;
                continue;
            }
            ++k;
        }
        candidate.sprite->Draw(candidate.frame, target, candidate.x, candidate.y, candidate.flags, candidate.tintKey, 0,
                               candidate.recolor, candidate.paletteOverride);
    }
}

} // namespace propwright::placement
