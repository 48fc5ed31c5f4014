/*
 * Finds strings, dialogs, menus, accelerators, images and data by id in the one installed
 * ResourceSet. The lookups share a linear search and answer null or empty alike when no set is
 * installed and when the id is unknown. Image and data entries hold just a path, which is turned
 * into a pixmap, icon, cursor or bytes at the call.
 */
#include "platform/ui/services/resources.h"

#include <QFile>
#include <cstring>

namespace platform {

namespace {

// Not owned: the set must stay alive while it is installed, and its tables for as long as a
// pointer or span handed out from them is in use.
const ResourceSet* g_current = nullptr;

template <typename T, typename Match>
const T* FindIn(std::span<const T> items, Match match)
{
    // The first match wins, so a later entry with the same id is never reached. The answer points
    // into the table itself.
    for (const T& item : items) {
        if (match(item)) {
            return &item;
        }
    }
    return nullptr;
}

template <typename T>
const T* ById(std::span<const T> items, int id)
{
    return FindIn(items, [id](const T& item) { return item.id == id; });
}

QByteArray ReadAll(const char* path)
{
    QFile file(QString::fromUtf8(path));
    // A file that cannot be opened reads the same as an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const ImageResource* FindImage(int id)
{
    return g_current ? ById(g_current->images, id) : nullptr;
}

} // namespace

const ResourceSet* Resources::Install(const ResourceSet* set)
{
    const ResourceSet* previous = g_current;
    g_current = set;
    return previous;
}

const ResourceSet* Resources::Current()
{
    return g_current;
}

QString Resources::String(int id)
{
    const StringEntry* e = g_current ? ById(g_current->strings, id) : nullptr;
    return e ? QString::fromUtf8(e->text) : QString();
}

bool Resources::HasString(int id)
{
    // Tells an entry whose text is empty from a missing id, which String answers alike with an
    // empty string.
    return g_current && ById(g_current->strings, id);
}

const DialogTemplate* Resources::Dialog(int id)
{
    return g_current ? ById(g_current->dialogs, id) : nullptr;
}

std::span<const MenuEntry> Resources::Menu(int id)
{
    const MenuResource* m = g_current ? ById(g_current->menus, id) : nullptr;
    return m ? m->entries : std::span<const MenuEntry>();
}

std::span<const AccelEntry> Resources::Accelerators(int id)
{
    const AccelResource* a = g_current ? ById(g_current->accelerators, id) : nullptr;
    return a ? a->entries : std::span<const AccelEntry>();
}

QPixmap Resources::Image(int id)
{
    const ImageResource* image = FindImage(id);
    return image ? QPixmap(QString::fromUtf8(image->path)) : QPixmap();
}

QIcon Resources::Icon(int id)
{
    const ImageResource* image = FindImage(id);
    return image ? QIcon(QString::fromUtf8(image->path)) : QIcon();
}

QByteArray Resources::ImageFile(int id)
{
    const ImageResource* image = FindImage(id);
    return image ? ReadAll(image->path) : QByteArray();
}

const ButtonIcon* Resources::Button(int command)
{
    return g_current ? FindIn(g_current->buttons, [command](const ButtonIcon& b) { return b.command == command; })
                     : nullptr;
}

QCursor Resources::Cursor(int id)
{
    const ImageResource* image = FindImage(id);
    if (!image) {
        return QCursor();
    }
    return QCursor(QPixmap(QString::fromUtf8(image->path)), image->hotX, image->hotY);
}

QByteArray Resources::Data(const char* type, int id)
{
    // An id counts only within its type, so "WAVE" 5 and "CFS" 5 are separate entries. The type is
    // compared by content and case.
    const DataResource* d = g_current
        ? FindIn(g_current->data,
                 [type, id](const DataResource& r) { return r.id == id && std::strcmp(r.type, type) == 0; })
        : nullptr;
    return d ? ReadAll(d->path) : QByteArray();
}

} // namespace platform
