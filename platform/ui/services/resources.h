#pragma once
// The resources of the running program, found by id. The program installs its ResourceSet at
// start-up (tests of a program install it in their set-up). A .qrc compiled into a static
// library must be registered with Q_INIT_RESOURCE(<qrc name>) before its files are read.
#include <QByteArray>
#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QString>

#include "platform/ui/services/resource_set.h"

namespace platform {

class Resources {
public:
    // Makes `set` current (null: none) and answers the one it replaces.
    static const ResourceSet* Install(const ResourceSet* set);
    static const ResourceSet* Current();

    // The string of the id; empty when there is none.
    static QString String(int id);
    static bool HasString(int id);
    // Null when there is none.
    static const DialogTemplate* Dialog(int id);
    // Empty when there is none.
    static std::span<const MenuEntry> Menu(int id);
    static std::span<const AccelEntry> Accelerators(int id);
    // Null pixmap, null icon, default cursor or empty data when there is none.
    static QPixmap Image(int id);
    // Scalable where the image is.
    static QIcon Icon(int id);
    // The bytes of the image's file.
    static QByteArray ImageFile(int id);
    static const ButtonIcon* Button(int command);
    static QCursor Cursor(int id);
    static QByteArray Data(const char* type, int id);
};

} // namespace platform
