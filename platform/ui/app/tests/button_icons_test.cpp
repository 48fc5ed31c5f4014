// Toolbar pictures: the desktop theme's by standard name, else the suite's own; the program's
// own buttons from its resources; the program's icon on its windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <algorithm>

#include "platform/ui/app/button_icons.h"
#include "platform/ui/dialogs/dialog_builder.h"
#include "platform/ui/app/tests/framework_fixture.h"

namespace platform::framework_test {
namespace {

// One pixel from the middle of a 16 by 16 picture is enough to tell plain colours apart.
QColor Centre(const QIcon& icon)
{
    return icon.pixmap(16, 16).toImage().pixelColor(8, 8);
}

// The picture the suite draws for a standard name, as the toolbar shows it.
QImage SuitePicture(const char* name)
{
    return QIcon(QStringLiteral(":/platform/icons/%1.svg").arg(QLatin1String(name))).pixmap(16, 16).toImage();
}

// An icon theme in a folder of its own, with one picture: a plain colour under `name`.
class TestTheme {
public:
    // The index and the picture are on disk before the search path is switched, so the theme is
    // complete when Qt looks it up. The earlier paths and name are read before they are replaced,
    // for the destructor to put back.
    TestTheme(const char* name, QColor colour)
    {
        QDir root(dir_.path());
        root.mkpath("quilltheme/16x16/actions");
        QFile index(root.filePath("quilltheme/index.theme"));
        index.open(QIODevice::WriteOnly);
        // The fixed size of 16 matches the 16 by 16 pixmaps the tests ask for, so the picture is
        // not scaled.
        index.write("[Icon Theme]\nName=Quilltheme\nDirectories=16x16/actions\n\n"
                    "[16x16/actions]\nSize=16\nContext=Actions\nType=Fixed\n");
        index.close();
        QImage picture(16, 16, QImage::Format_ARGB32);
        picture.fill(colour);
        picture.save(root.filePath(QStringLiteral("quilltheme/16x16/actions/%1.png").arg(QLatin1String(name))));
        paths_ = QIcon::themeSearchPaths();
        theme_ = QIcon::themeName();
        QIcon::setThemeSearchPaths({dir_.path()});
        QIcon::setThemeName("quilltheme");
    }
    ~TestTheme()
    {
        QIcon::setThemeSearchPaths(paths_);
        QIcon::setThemeName(theme_);
    }

private:
    // Members are destroyed after the destructor's body, so the folder is deleted only once the
    // search paths no longer point to it.
    QTemporaryDir dir_;
    QStringList paths_;
    QString theme_;
};

class ButtonIconsTest : public FrameworkTest {};

TEST_F(ButtonIconsTest, FrameworkCommandsTakeTheirStandardNamesAndTheSuitesPicturesWithoutATheme)
{
    const std::pair<int, const char*> cases[] = {
        {cmd::kFileNew, "document-new"}, {cmd::kFileOpen, "document-open"},   {cmd::kFileSave, "document-save"},
        {cmd::kEditCut, "edit-cut"},     {cmd::kEditCopy, "edit-copy"},       {cmd::kEditPaste, "edit-paste"},
        {cmd::kEditFind, "edit-find"},   {cmd::kFilePrint, "document-print"}, {cmd::kAppAbout, "help-about"},
        {cmd::kEditUndo, "edit-undo"},   {cmd::kEditRedo, "edit-redo"},
    };
    for (const auto& [command, name] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ButtonIcons::StandardName(command), name);
        QIcon icon = ButtonIcons::For(command);
        ASSERT_FALSE(icon.isNull());
        QImage picture = SuitePicture(name);
        // Two null images compare equal, so without this check the comparison below could pass
        // with nothing drawn.
        ASSERT_FALSE(picture.isNull()); // the SVG image plugin draws it
        EXPECT_EQ(icon.pixmap(16, 16).toImage(), picture);
    }
    // A command without a standard name answers with an empty one.
    EXPECT_EQ(ButtonIcons::StandardName(cmd::kAppExit), "");
}

TEST_F(ButtonIconsTest, TheDesktopThemeServesTheNamesItHasAndTheSuiteTheRest)
{
    // The theme holds a single picture, so Open must come from it and Save must fall back to the
    // suite's drawing.
    TestTheme theme("document-open", QColor(0, 200, 0));
    EXPECT_EQ(Centre(ButtonIcons::For(cmd::kFileOpen)), QColor(0, 200, 0));
    EXPECT_EQ(ButtonIcons::For(cmd::kFileSave).pixmap(16, 16).toImage(), SuitePicture("document-save"));
}

TEST_F(ButtonIconsTest, AProgramsOwnButtonsTakeThePicturesItsResourcesName)
{
    // kFindAgain has a picture file; kImport a standard name only.
    EXPECT_EQ(Centre(ButtonIcons::For(kFindAgain)), QColor(Qt::darkGreen));
    EXPECT_EQ(ButtonIcons::For(kImport).pixmap(16, 16).toImage(), SuitePicture("list-add"));
    {
        // The block ends the theme before the next check. Inside it the same button changes from
        // the suite's picture to the theme's, which shows that the theme goes first for a
        // program's own commands too.
        TestTheme theme("list-add", QColor(200, 0, 0));
        EXPECT_EQ(Centre(ButtonIcons::For(kImport)), QColor(200, 0, 0));
    }
    // An id with neither a picture file nor a standard name gives a null icon, which the toolbar
    // test below builds on.
    EXPECT_TRUE(ButtonIcons::For(kCursorPane).isNull());
}

TEST_F(ButtonIconsTest, AToolbarHasAPictureOnEveryButtonOrIsNotMade)
{
    TextApp app;
    app.SetArguments({});
    ASSERT_TRUE(app.InitInstance());
    auto* frame = static_cast<TextFrame*>(app.MainWindow());
    for (QAction* action : frame->toolBar->actions()) {
        EXPECT_TRUE(action->isSeparator() || !action->icon().isNull()) << action->text().toStdString();
    }
    // New has a picture and 0 is a gap, so the pane's id alone is what makes CreateToolBar answer
    // null.
    constexpr int kUnpictured[] = {cmd::kFileNew, 0, kCursorPane};
    EXPECT_EQ(frame->CreateToolBar(300, kUnpictured, "Unpictured"), nullptr);
}

TEST_F(ButtonIconsTest, TheProgramsIconIsOnItsWindowsAndTheFallbackThemeOnlyWhereTheDesktopNamesNone)
{
    // The fallback theme and the window icon belong to the whole process, so both are reset at the
    // end for the tests that follow.
    QString fallback = QIcon::fallbackThemeName();
    // "hicolor" counts as the desktop naming no fallback and is replaced by the suite's; "breeze",
    // set further down, counts as a choice and has to survive the same call.
    QIcon::setFallbackThemeName("hicolor");
    TextApp app;
    app.ShowProgramIdentity();
    EXPECT_EQ(Centre(QApplication::windowIcon()), QColor(255, 0, 0));
    EXPECT_EQ(QGuiApplication::desktopFileName(), "quillmarsh-quilltest");
    EXPECT_EQ(QIcon::fallbackThemeName(), ButtonIcons::kFallbackTheme);

    QIcon::setFallbackThemeName("breeze");
    app.ShowProgramIdentity();
    EXPECT_EQ(QIcon::fallbackThemeName(), "breeze");

    // A frame of a document template shows the icon of its resource.
    app.SetArguments({});
    ASSERT_TRUE(app.InitInstance());
    EXPECT_EQ(Centre(app.MainWindow()->windowIcon()), QColor(255, 0, 0));
    QIcon::setFallbackThemeName(fallback);
    QApplication::setWindowIcon(QIcon());
}

// An About box's picture: the program's icon, drawn as large as its place in the template.
TEST_F(ButtonIconsTest, AnIconControlShowsTheImageItNames)
{
    using namespace dlg;
    static constexpr ControlSpec kControls[] = {
        Icon(kProgramIcon).At(11, 10, 20, 20),
        Label("Quilltest").At(40, 10, 119, 8),
        DefButton(1, "OK").At(176, 6, 50, 14),
    };
    static constexpr DialogTemplate kAbout{100, "About Quilltest", 235, 40, kPopup | kCaption, kControls};
    QWidget box;
    // show() then lays the box out and sizes its controls without a window appearing on the
    // screen.
    box.setAttribute(Qt::WA_DontShowOnScreen);
    std::vector<QWidget*> controls = DialogBuilder::Build(&box, kAbout);
    box.show();
    // The controls come back in the order of kControls: the icon is at 0 and the text at 1.
    auto* icon = qobject_cast<QLabel*>(controls[0]);
    ASSERT_NE(icon, nullptr);
    const QPixmap picture = icon->pixmap();
    ASSERT_FALSE(picture.isNull());
    // The picture is square and takes the label's shorter side: a label of 40 by 33 pixels would
    // hold one of 33.
    EXPECT_EQ(picture.width(), std::min(icon->width(), icon->height()));
    // The middle is worked out from the picture's own width and height, as its size follows the
    // label and is not fixed here.
    EXPECT_EQ(picture.toImage().pixelColor(picture.width() / 2, picture.height() / 2), QColor(255, 0, 0));
    EXPECT_TRUE(qobject_cast<QLabel*>(controls[1])->pixmap().isNull()) << "a text stays a text";
}

} // namespace
} // namespace platform::framework_test
