/*
 * Computes a width's label decisions and row shapes the first time they are asked for and answers
 * later requests from the map.
 */
#include "platform/ui/layout/block_decisions.h"

#include "platform/ui/layout/label_rule.h"

namespace platform::layout {

const BlockDecisions::AtWidth& BlockDecisions::At(int width) const
{
    // Map nodes stay where they are, so references handed out earlier survive the adding of other
    // widths.
    auto [it, added] = byWidth_.try_emplace(width);
    if (added) {
        const bool besideAnother = p_.explicitBreaks || width < areaWidth_;
        it->second.labels = PageLabels(p_, width, besideAnother, decideWithin_);
        for (size_t b = 0; b < p_.blocks.size(); ++b) {
            const Block& block = p_.blocks[b];
            it->second.shapes.push_back(
                block.kind == Block::kBreak ? BlockShape{} : ShapeBlock(p_, block, it->second.labels[b], width));
        }
    }
    return it->second;
}

} // namespace platform::layout
