#pragma once
// Packwright's dialogs and panes as the layout check makes them: the tests that hold them against
// the running program check the very windows the layout check builds.
#include <vector>

#include "editorui/blob_dir_dialog.h"
#include "packwright/blank_pane.h"
#include "packwright/blob_list_pane.h"
#include "packwright/graphic_preview_pane.h"
#include "packwright/packwright_ids.h"
#include "packwright/packwright_resources.h"
#include "packwright/packwright_templates.h"
#include "packwright/packwright_view.h"
#include "packwright/sound_preview_pane.h"
#include "platform/testing/layout_check.h"

namespace packwright {

// The panes as the view makes them, so their edits are laid out for what their bindings hold.
class CheckedTemplates {
public:
    std::vector<platform::testing_support::CheckedTemplate> All()
    {
        std::vector<platform::testing_support::CheckedTemplate> all =
            platform::testing_support::WithOwners(platform::testing_support::DialogsOf(PackwrightResources()),
                                                  {&list_, &blank_, &graphic_, &sound_, &extract_});
        for (platform::testing_support::CheckedTemplate& t : all) {
            if (t.owner && t.owner != &extract_) {
                t.margin = CPackwrightView::kMargin; // the view places each pane so
            }
        }
        return all;
    }
    // The blob list pane's, as All lists it.
    platform::testing_support::CheckedTemplate List()
    {
        for (const platform::testing_support::CheckedTemplate& t : All()) {
            if (t.owner == &list_) {
                return t;
            }
        }
        return {};
    }

private:
    BlobListPane list_;
    BlankPane blank_;
    GraphicPreviewPane graphic_;
    SoundPreviewPane sound_;
    editorui::BlobDirDialog extract_{TemplateFor<pw::kExtractDialog>()};
};

} // namespace packwright
