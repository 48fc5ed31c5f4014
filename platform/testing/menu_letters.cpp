#include "platform/testing/menu_letters.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <map>
#include <vector>

#include "platform/ui/app/frame_window.h"
#include "platform/testing/qt_printers.h"
#include "platform/ui/app/menu_builder.h"
#include "platform/ui/services/resources.h"

namespace platform::testing_support {

namespace {

// A frame that builds the menus as every frame does, and whose every command runs into a list
// and nowhere else.
class MenuFrame : public FrameWindow {
public:
    MenuFrame()
    {
        commands_.OnCommandRange(1, 0xFFFF, [this](int id) { ran.push_back(id); });
        commands_.OnUpdateCommandRange(1, 0xFFFF, [](CommandUi& ui) { ui.Enable(); });
        auto* client = new QWidget(this);
        client->setFocusPolicy(Qt::StrongFocus);
        setCentralWidget(client);
    }
    void AppendRoute(std::vector<CommandTarget*>& route) override { route.push_back(&commands_); }

    std::vector<int> ran;

private:
    CommandTarget commands_;
};

// The letter Alt or a bare key takes the entry by, as the toolkit reads it; 0 for none.
int LetterOf(const QAction& action)
{
    const QKeySequence mnemonic = QKeySequence::mnemonic(action.text());
    return mnemonic.isEmpty() ? 0 : int(mnemonic[0].key());
}

QString Shown(const QAction& action)
{
    return action.text().section(QLatin1Char('\t'), 0, 0);
}

// The entries from the bar down to an item.
using Way = std::vector<QAction*>;

// Names each letter two entries of `menu` share, and gathers the items letters reach from the
// bar; `way` leads to `menu` by letters, or is empty where none does (and for the bar).
void Walk(const char* program, const QWidget& menu, const QString& where, const Way& way, bool bar,
          std::vector<Way>& items)
{
    std::map<int, QAction*> taken;
    for (QAction* a : menu.actions()) {
        if (a->isSeparator() || !a->isVisible()) {
            continue;
        }
        const int letter = LetterOf(*a);
        if (letter != 0) {
            auto [at, fresh] = taken.emplace(letter, a);
            EXPECT_TRUE(fresh) << program << ": " << where << ": \"" << Shown(*at->second) << "\" and \"" << Shown(*a)
                               << "\" share the letter " << QKeySequence(letter).toString();
        }
        Way next;
        if (letter != 0 && (bar || !way.empty())) {
            next = way;
            next.push_back(a);
        }
        if (QMenu* sub = a->menu()) {
            Walk(program, *sub, where + QStringLiteral(" > ") + Shown(*a), next, false, items);
        } else if (!next.empty() && !bar) {
            items.push_back(next);
        }
    }
}

void ClosePopups()
{
    while (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
    }
}

} // namespace

int ExpectEachMenuLetterRunsOneItem(const char* program, const ResourceSet& resources)
{
    const ResourceSet* previous = Resources::Current();
    Resources::Install(&resources);
    int run = 0;
    for (const MenuResource& resource : resources.menus) {
        MenuFrame frame;
        frame.SetMenuResource(resource.id);
        const QString where = QStringLiteral("menu %1").arg(resource.id);
        std::vector<Way> items;
        Walk(program, *frame.menuBar(), where, {}, true, items);

        frame.show();
        frame.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&frame));
        frame.centralWidget()->setFocus();
        for (const Way& item : items) {
            QString typed = QStringLiteral("Alt+") + QKeySequence(LetterOf(*item.front())).toString();
            frame.ran.clear();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(LetterOf(*item.front())), Qt::AltModifier);
            for (size_t i = 1; i < item.size(); ++i) {
                typed += QStringLiteral(", ") + QKeySequence(LetterOf(*item[i])).toString();
                if (QWidget* popup = QApplication::activePopupWidget()) {
                    QTest::keyClick(popup, Qt::Key(LetterOf(*item[i])));
                }
            }
            const int command = MenuBuilder::CommandOf(item.back());
            EXPECT_EQ(frame.ran, std::vector<int>{command})
                << program << ": " << where << ": " << typed << " did not run \"" << Shown(*item.back()) << "\" alone";
            run += frame.ran == std::vector<int>{command} ? 1 : 0;
            ClosePopups();
            frame.centralWidget()->setFocus();
        }
    }
    Resources::Install(previous);
    return run;
}

} // namespace platform::testing_support
