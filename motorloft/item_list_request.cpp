#include "motorloft/item_list_request.h"

#include <QCoreApplication>

#include "motorloft/vehicle_page_host.h"
#include "platform/ui/dialog.h"
#include "platform/ui/services.h"

namespace motorloft {

const ItemSet* RequestPageItems(VehiclePageHost* host, platform::Dialog& page, QString& fileName)
{
    if (!host) {
        return nullptr;
    }
    if (const ItemSet* items = host->RequestItems(fileName)) {
        return items;
    }
    platform::ShowMessage(page.Window(),
                          QStringLiteral("Since we couldn't open the item file for some reason,\nno item id's will "
                                         "appear in the drop down list box.\nYou might want to try and fix this "
                                         "before you continue."),
                          QCoreApplication::applicationName(), platform::MessageButtons::kOk,
                          platform::MessageIcon::kStop);
    return nullptr;
}

} // namespace motorloft
