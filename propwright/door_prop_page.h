/*
 * Declares a page that holds a door's values in members of its own, so edits stay apart from the
 * record until they are stored. The linked door is kept as an id, with a reference combo to
 * translate between that id and the lines shown.
 */
#pragma once
// The Door page: the door's physics rectangle, its odds of opening, the door it follows and its
// initial and inverse states.
#include <cstdint>

#include "editorui/reference_combo.h"
#include "propwright/lio_page_host.h"
#include "propwright/lio_sheet_table.h"

namespace propwright {

class DoorPropPage : public LioPage {
public:
    static const platform::DialogTemplate kTemplate; // 131 "Door"
    static constexpr int kPhysicsXEdit = 1005;
    static constexpr int kPhysicsYEdit = 1006;
    static constexpr int kPhysicsWidthEdit = 1002;
    static constexpr int kPhysicsHeightEdit = 1003;
    static constexpr int kOpenOddsEdit = 1008;
    static constexpr int kLinkedCombo = 1009;
    static constexpr int kInitialStateEdit = 1010;
    static constexpr int kInverseStateEdit = 1011;
    static constexpr int kHelpLine = 1007;

    static constexpr const char* kNoLink = "* No link";
    // The id is padded to five digits: 12 gives "* 00012 Missing from current lio file."
    static constexpr const char* kDoorMissing = "* %05d Missing from current lio file.";
    static constexpr const char* kDoorMissingLines[] = {"* 00000 Missing from current lio file."};

    DoorPropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, LioPageHost* host);

    void LoadRecord(const propwright::records::LioRecord& record) override;

protected:
    void RefillLists() override;

private:
    // Held as a plain pointer and tested for null before use.
    LioPageHost* host_;
    int ownId_ = 0;
    int16_t physicsX_ = 0;
    int16_t physicsY_ = 0;
    int16_t physicsWidth_ = 0;
    int16_t physicsHeight_ = 0;
    int16_t openOdds_ = 0;
    int linkedId_ = 0;
    int16_t initialState_ = 0;
    int16_t inverseState_ = 0;
    // Takes the same control id that the selection handler listens on.
    editorui::ReferenceCombo doors_{kLinkedCombo, kDoorMissing, editorui::ReferenceCombo::OwnRecord::kKeep};
};

} // namespace propwright
