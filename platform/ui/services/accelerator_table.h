#pragma once
// Accelerators as tables: a key with its modifiers and the command it gives.
//
//     constexpr AccelEntry kMainKeys[] = { Accel(Qt::CTRL | Qt::Key_N, 57600), ... };
#include <QKeyCombination>
#include <QList>
#include <functional>
#include <span>

class QShortcut;
class QWidget;

namespace platform {

struct AccelEntry {
    int key = 0; // QKeyCombination::toCombined
    int command = 0;
};

struct AccelResource {
    int id = 0;
    std::span<const AccelEntry> entries;
};

constexpr AccelEntry Accel(QKeyCombination key, int command)
{
    return {key.toCombined(), command};
}

class AcceleratorTable {
public:
    // Makes the keys of the table work anywhere in `window`'s top-level window, each calling
    // the handler with its command. Answers the shortcuts, children of `window`.
    static QList<QShortcut*> Install(QWidget* window, std::span<const AccelEntry> entries,
                                     const std::function<void(int command)>& onCommand);
};

} // namespace platform
