#include "packwright/graphic_preview_pane.h"

#include "editorui/graphic_display_settings.h"
#include "library/sprite.h"
#include "packwright/packwright_ids.h"
#include "platform/ui/resources.h"
#include "platform/ui/up_down.h"

GraphicPreviewPane::GraphicPreviewPane() : Dialog(*platform::Resources::Dialog(pw::kGraphicPaneDialog))
{
    SwallowDialogKeys();
}

GraphicPreviewPane::~GraphicPreviewPane() = default;

void GraphicPreviewPane::OnInitDialog()
{
    Dialog::OnInitDialog();
}

void GraphicPreviewPane::LoadSprite(std::FILE* file)
{
    sprite_ = std::make_unique<Sprite>(file, 0L, false);
}

void GraphicPreviewPane::SetAnimationTimer(bool)
{
}

void GraphicPreviewPane::OnShowWindow(bool)
{
}
