/*
 * Fetches the companion items for a page through its host, telling a missing host, which passes
 * silently, from a failed request, which the user is told about.
 */
#include "motorloft/item_list_request.h"

#include "editorui/companion_file.h"
#include "motorloft/vehicle_page_host.h"
#include "platform/ui/dialogs/dialog.h"

using namespace editorui;
using namespace library;

namespace motorloft {

const ItemSet* RequestPageItems(VehiclePageHost* host, platform::Dialog& page, QString& path)
{
    if (!host) {
        return nullptr;
    }
    if (const ItemSet* items = host->RequestItems(path)) {
        return items;
    }
    ReportUnreadableCompanion(page.Window(), QStringLiteral("item"));
    return nullptr;
}

} // namespace motorloft
