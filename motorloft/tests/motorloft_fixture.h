#pragma once
// Motorloft started in a test on a copy of the vehicles fixture: Rover (car 1), Rover Turret
// (dependent 2), Observer (spectator 3), Bolt Tower (computer 4), Extra Vehicles (nested 5) and
// Scout Buggy (car 101).
#include <QStringList>

#include "editorui/testing/record_editor_test.h"
#include "motorloft/main_frame.h"
#include "motorloft/motorloft_app.h"
#include "motorloft/motorloft_doc.h"
#include "motorloft/motorloft_resources.h"
#include "motorloft/motorloft_view.h"
#include "motorloft/vehicle_tree.h"
#include "vehicles/vehicle_set.h"

namespace motorloft {

inline const QStringList kRover = {"Car VItems", "Rover"};
inline const QStringList kScout = {"Car VItems", "Scout Buggy"};
inline const QStringList kTurret = {"Dependent VItems", "Rover Turret"};
inline const QStringList kObserver = {"Spectator VItems", "Observer"};
inline const QStringList kTower = {"Computer VItems", "Bolt Tower"};
inline const QStringList kExtras = {"Nested VItems", "Extra Vehicles"};

class MotorloftTest : public RecordEditorTest<CMotorloftApp, CMainFrame, CMotorloftView> {
protected:
    MotorloftTest() : RecordEditorTest(motorloft::InstallResources, QStringLiteral("Motorloft")) {}

public:
    // `blobFolder`: the empty one of the test when not given.
    void StartOnVehicles(const QString& blobFolder = {})
    {
        // The companion item and skill files the pages read sit beside it.
        CopyFixture(QStringLiteral("vehicles.itm"));
        CopyFixture(QStringLiteral("vehicles.rpg"));
        vehiclesPath = CopyFixture(QStringLiteral("vehicles.veh"));
        ASSERT_TRUE(Start({QStringLiteral("-b:") + (blobFolder.isEmpty() ? blobs : blobFolder), vehiclesPath}));
    }

protected:
    CMotorloftDoc* Doc() const { return view->GetDocument(); }
    vehicles::VehicleSet* Set() const { return Doc()->GetVehicleSet(); }

    QString vehiclesPath;
};

} // namespace motorloft
