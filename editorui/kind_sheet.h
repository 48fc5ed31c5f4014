#pragma once
// A record kind's embedded sheet (or other pane) seen through the base record type of its file,
// so that a host can load, store and refresh the panes of every kind alike.
#include <functional>

#include "editorui/embedded_sheets.h"
#include "editorui/record_prop_sheet.h"

namespace editorui {

template <typename Record>
struct KindSheet {
    EmbeddedSheets::Pane pane = nullptr;
    std::function<void(Record&)> load;
    std::function<int(Record&, int mode)> store;
    std::function<void(int on)> enablePreviewTimer;
    std::function<void()> refreshBlobLists;
    // Puts the focus into the box of the record's id, where the pane has one.
    std::function<void()> focusIdBox = {};

    // The record handed in is of the sheet's kind (the host picks the sheet by the record's kind).
    template <typename Kind>
    static KindSheet Of(RecordPropSheet<Kind>* s)
    {
        return KindSheet{s,
                         [s](Record& r) { s->LoadRecord(static_cast<Kind&>(r)); },
                         [s](Record& r, int mode) { return s->StoreRecord(static_cast<Kind&>(r), mode); },
                         [s](int on) { s->EnablePreviewTimer(on); },
                         [s] { s->RefreshBlobLists(); },
                         [s] { s->FocusIdBox(); }};
    }
};

} // namespace editorui
