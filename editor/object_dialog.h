#pragma once
// The modeless "Object Characteristics" window: the settings of the one selected object. Most
// edits reach the object as they are typed; Set writes every field (and, asked to, makes them
// the default of the sprite's row), Reset puts back what the object had when it was loaded.
#include <QPoint>
#include <QString>
#include <functional>

#include "editor/model/object_settings.h"
#include "platform/ui/dialog.h"

namespace editor::model {
class ObjectDefaults;
}

namespace editor {

class ObjectDialog : public platform::Dialog {
public:
    ObjectDialog();

    // The object whose settings the dialog shows, and the sprite's MaxSolidIndex. `title`
    // names it; `token` tells this selection apart from any later one (the view's count of
    // selection changes), `defaults` is the store Set As Default writes to. The first load puts
    // the window's top-right corner at `corner` (screen pixels).
    void LoadObject(levels::LevelObjectRecord* record, int maxSolidIndex, const QString& title, uint64_t token,
                    editor::model::ObjectDefaults* defaults, QPoint corner = QPoint());
    // The dialog was loaded from this object and this selection.
    bool Holds(const levels::LevelObjectRecord* record, uint64_t token) const;
    // The loaded object moved to (x, y): the location shows it, the other values stay as typed.
    void ShowLocation(const levels::LevelObjectRecord* record, uint64_t token, int x, int y);
    // Validates the controls and writes every field into `record`. False when a value is out of
    // range (the object then stays selected). An object the dialog was not loaded from, or no
    // longer shows, is left alone.
    bool StoreObject(levels::LevelObjectRecord* record, uint64_t token);
    // What tells the dialog which selection is current; live edits reach only the loaded object
    // while it is.
    void SetCurrentToken(std::function<uint64_t()> current) { current_ = std::move(current); }
    // Called after each live edit (the view repaints its float window).
    void SetChangeListener(std::function<void()> listener) { changed_ = std::move(listener); }
    // "Set objects default flags...": runs the default flags editor for a sprite and row.
    void SetDefaultFlagsEditor(std::function<void(int sprite, int row, QWidget* parent)> editor)
    {
        defaultFlags_ = std::move(editor);
    }

    const editor::model::ObjectSettings& Settings() const { return settings_; }
    int PaletteShiftLimit() const { return 255 - maxSolidIndex_; }

protected:
    void OnInitDialog() override;

private:
    void FillControls();
    // The controls' values as they stand, without range checks.
    editor::model::ObjectSettings ReadControls() const;
    void OnSet();
    void OnReset();
    // A live edit: the controls are read without range checks and one field is written.
    void Live(void (editor::model::ObjectSettings::*write)(levels::LevelObjectRecord&) const);
    void ShowExtraLabel();

    editor::model::ObjectSettings settings_;
    int setAsDefault_ = 0;
    QString location_;
    levels::LevelObjectRecord* record_ = nullptr;
    levels::LevelObjectRecord loaded_;
    uint64_t token_ = 0;
    int maxSolidIndex_ = 0;
    editor::model::ObjectDefaults* defaults_ = nullptr;
    levels::LevelObjectRecord previousDefault_;
    bool defaultReplaced_ = false;
    bool initialised_ = false;
    bool loading_ = false;
    QString title_;
    platform::DataExchange::Binding* paletteBinding_ = nullptr;
    std::function<uint64_t()> current_;
    std::function<void()> changed_;
    std::function<void(int, int, QWidget*)> defaultFlags_;
};

} // namespace editor
