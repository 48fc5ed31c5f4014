#include <gtest/gtest.h>

#include <QCoreApplication>

#include "platform/ui/app/application.h"
#include "platform/ui/services/program_title.h"

namespace platform {
namespace {

// Controls and dialogs caption their messages with the program's title without knowing the
// application: the first application names it while it runs, the process's name stands in
// before and after.
TEST(ProgramTitleTest, IsTheFirstApplicationsTitleWhileOneRuns)
{
    const QString process = QCoreApplication::applicationName();
    EXPECT_EQ(ProgramTitle(), process);
    {
        Application first(QStringLiteral("Gearsmith"));
        Application second(QStringLiteral("Motorloft"));
        EXPECT_EQ(ProgramTitle(), QStringLiteral("Gearsmith"));
    }
    EXPECT_EQ(ProgramTitle(), process);
}

} // namespace
} // namespace platform
