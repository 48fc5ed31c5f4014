#pragma once
// Tuneloft's view: the configuration's sections and keys in a tree at the left and, beside it,
// the pane of the selected key's value type. The help file tells each key's help sentence and
// type. A pane's value goes back into the configuration when the selection leaves its key,
// before a save and before the window closes, and only when it differs from the stored text.
#include <QRect>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editorui/blob_member_list.h"
#include "editorui/companion_file.h"
#include "editorui/embedded_sheets.h"
#include "editorui/record_editor_view.h"
#include "editorui/tree_beside_panes.h"
#include "platform/ui/controls/notification_sink.h"
#include "platform/ui/app/view.h"
#include "tuneloft/parameter_pane.h"

namespace editorui::display {
class PreviewMainFrame;
}
namespace tuneloft::model {
class ConfigModel;
}
namespace library {
class ItemSet;
class SkillSet;
} // namespace library
namespace vehicles {
class VehicleSet;
}

namespace platform {
class Dialog;
class TreeControl;
} // namespace platform

namespace tuneloft {

class HelpFileHolder;
class GraphicPane;
class IdPane;
class SkillLogicPane;
class CTuneloftDoc;

// The value types of the help file's "_t" entries.
enum class ValueType {
    kString = 0,
    kYesNo = 1,
    kInt = 2,
    kFloat = 3,
    kColor = 4,
    kChoice = 5,
    kItemId = 6,
    kVehicleId = 7,
    kSkillId = 8,
    kSound = 9,
    kBong = 10,
    kSkillLogic = 11,
    kGraphic = 12,
};

// What the help file tells of a key.
struct KeyHelp {
    QString sentence;
    int type = 0;
    std::string params; // the type text after its first field
};

class CTuneloftView : public editorui::RecordEditorView, public platform::NotificationSink {
    Q_OBJECT
public:
    static constexpr const char* kNoHelpFile = "The help file for this program is missing or can not be found.";
    static constexpr const char* kNoHelpText =
        "This parameter has no help text or type. This is probably a new parameter, you need to get an updated "
        "TuneloftHelp.cfg file.";

    CTuneloftView();
    ~CTuneloftView() override;

    CTuneloftDoc* GetDocument() const;
    editorui::display::PreviewMainFrame* MainFrame() const;
    HelpFileHolder* HelpFile() const;

    void OnInitialUpdate() override;
    void OnUpdate(platform::View* sender, long hint) override;

    // Shows the selected key in its pane, or the blank pane for a section or nothing.
    void OnSelchangedTree();
    // Stores the shown key's pane when its value differs from the stored text.
    void CommitPane();

    void OnChangeHelpFile();
    void OnChangeItemFile();
    void OnChangeVehicleFile();
    void OnChangeSkillFile();

    // The side files named in the configuration's "Level" section, read afresh: true when the
    // view holds the set afterwards.
    bool LoadItemFile();
    bool LoadVehicleFile();
    bool LoadSkillFile();
    library::SkillSet* Skills() const { return skills_.Get(); }
    library::ItemSet* Items() const { return items_.Get(); }
    vehicles::VehicleSet* Vehicles() const { return vehicles_.Get(); }

    // RecordEditorView.
    QRect GetLayoutSize() const override;
    int CommitForClose() override;
    int CommitForSave() override { return CommitForClose(); }
    void EnableGraphicPreviews(int on) override;

    const editorui::BlobMemberList& SoundArchives() const { return sounds_; }
    GraphicPane* Graphic() const { return graphicPane_; }

    // The key of a tree node; nothing for a section node or none.
    std::optional<KeyName> KeyOf(const platform::TreeItem* item) const;
    KeyHelp HelpFor(const KeyName& name) const;

    // The tree's width where the room allows.
    static constexpr int kTreeWidth = 300;

    platform::TreeControl* Tree() const { return tree_; }
    tuneloft::model::ConfigModel* Help() const { return help_.get(); }
    // The pane now shown: a parameter pane, or null while the blank pane is.
    ParameterPane* ShownPane() const { return shownPane_; }
    ParameterPane* PaneFor(int type) const;

protected:
    void OnViewportWidth(int width) override;

private:
    void CreatePanes();
    void FillTree();
    void LoadHelpFile();
    void ShowBlank();
    void HelpFileMissing();
    // A chosen help file that cannot be read: said, naming it and why.
    bool RefusedHelpFile(const QString& path);
    // The folder of a file the user chose becomes the lookup folder.
    void TakeFolderOf(const QString& path);
    // The side file's records that `keep` accepts, as (name, id) rows, and its path.
    template <typename Set, typename Keep>
    bool ListRows(editorui::CompanionSet<Set>& side, bool (CTuneloftView::*load)(), bool read,
                  std::vector<std::pair<std::string, int>>& rows, QString& path, Keep keep);
    template <typename Set>
    bool LoadSideFile(editorui::CompanionSet<Set>& side, const char* key, const QString& question);
    template <typename Set>
    bool ChangeSideFile(editorui::CompanionSet<Set>& side, const char* key, const QString& question);
    // The file's name recorded as "Level" / `key` when the user answers Yes.
    void OfferToRecord(const char* key, const QString& name, const QString& question);

    editorui::EmbeddedSheets embedded_;
    editorui::TreeBesideFixedPanes sharing_;
    std::unique_ptr<platform::Dialog> blank_;
    std::vector<std::unique_ptr<ParameterPane>> panes_;
    std::map<int, ParameterPane*> byType_;
    ParameterPane* stringPane_ = nullptr;
    SkillLogicPane* skillLogicPane_ = nullptr;
    GraphicPane* graphicPane_ = nullptr;
    IdPane* itemIdPane_ = nullptr;
    IdPane* vehicleIdPane_ = nullptr;
    IdPane* skillIdPane_ = nullptr;
    editorui::BlobMemberList graphics_;
    editorui::BlobMemberList sounds_;
    QString lookupFolder_;
    editorui::CompanionSet<library::ItemSet> items_;
    editorui::CompanionSet<vehicles::VehicleSet> vehicles_;
    editorui::CompanionSet<library::SkillSet> skills_;
    platform::TreeControl* tree_ = nullptr;
    std::unique_ptr<tuneloft::model::ConfigModel> help_;
    tuneloft::model::ConfigModel* model_ = nullptr;
    // The key the shown pane was loaded for: only that key receives its value.
    ParameterPane* shownPane_ = nullptr;
    std::optional<KeyName> shownKey_;
};

} // namespace tuneloft
