// Every dialog of Packwright, laid out at the default font and a quarter larger.
#include <gtest/gtest.h>

#include "packwright/tests/checked_templates.h"
#include "platform/testing/layout_check.h"
#include "platform/ui/services/resources.h"
#include "platform/ui/controls/list_view.h"
#include "packwright/tests/packwright_fixture.h"

namespace packwright {
namespace {

TEST(PackwrightLayout, EveryTemplateFitsAtBothFonts)
{
    // As the program starts: the About box shows the program's icon.
    platform::Resources::Install(&PackwrightResources());
    EXPECT_EQ(platform::testing_support::CountTemplateDefinitions(KES_SOURCE_DIR "/packwright"), 0)
        << "a template of Packwright lies outside its resource set";
    CheckedTemplates made;
    platform::testing_support::ExpectLayoutsFit("packwright", made.All());
}

// The main window as it starts on a sample archive, its first member previewed, holds its
// panes whole at both fonts.
class PackwrightMainWindowLayout : public PackwrightTest {};

TEST_F(PackwrightMainWindowLayout, MainWindowHoldsItsPageAtBothFonts)
{
    const QString archive = Path(QStringLiteral("vehicles.blo"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KES_SOURCE_DIR "/samples/blobs/vehicles.blo"), archive));
    platform::testing_support::ExpectMainWindowFits("packwright", [&]() -> QWidget* {
        Start({archive});
        List()->setFocus();
        platform::testing_support::PressKeys(*List(), {Qt::Key_Down});
        return Frame();
    });
}

} // namespace
} // namespace packwright
