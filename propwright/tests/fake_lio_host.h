#pragma once
// A host of level object pages: the open file's objects, item, vehicle and skill sets the test
// fills (a set left null stands for a file that could not be had).
#include <QString>
#include <memory>
#include <string>

#include "editorui/testing/named_records.h"
#include "library/ammo_item.h"
#include "library/item_set.h"
#include "library/skill_set.h"
#include "propwright/lio_page_host.h"
#include "propwright/records/lio_set.h"
#include "vehicles/car_vehicle.h"
#include "vehicles/vehicle_set.h"

namespace propwright {

class FakeLioHost : public LioPageHost {
public:
    const propwright::records::LioSet* PageSet() const override { return &lios; }
    library::ItemSet* RequestItems(QString& fileName) override
    {
        fileName = QStringLiteral("items.itm");
        return items.get();
    }
    vehicles::VehicleSet* RequestVehicles(QString& fileName) override
    {
        fileName = QStringLiteral("vehicles.veh");
        return vehicles.get();
    }
    library::SkillSet* RequestSkills(QString& fileName) override
    {
        fileName = QStringLiteral("skills.rpg");
        return skills.get();
    }
    QString RequestLevelFile() override { return QString(); }
    void RejectLevelFile() override {}
    editorui::SlotPageHost* PageSlotHost() override { return nullptr; }

    void AddItem(int id, const std::string& name)
    {
        if (!items) {
            items = std::make_unique<library::ItemSet>();
        }
        editorui::testing::AddNamed<library::AmmoItem>(*items, id, name);
    }
    void AddVehicle(int id, const std::string& name)
    {
        if (!vehicles) {
            vehicles = std::make_unique<vehicles::VehicleSet>();
        }
        editorui::testing::AddNamed<vehicles::CarVehicle>(*vehicles, id, name);
    }
    // Adds an object of the file and answers it.
    template <typename Kind>
    Kind& AddLio(int id, const std::string& name)
    {
        return editorui::testing::AddNamed<Kind>(lios, id, name);
    }

    propwright::records::LioSet lios;
    std::unique_ptr<library::ItemSet> items;
    std::unique_ptr<vehicles::VehicleSet> vehicles;
    std::unique_ptr<library::SkillSet> skills;
};

} // namespace propwright
