#pragma once
// The modeless "Object Characteristics" window: the settings of the one selected object. Every
// edit reaches the object as it is typed; Set writes every field again under the checks (and,
// asked to, makes them the default of the sprite's row), Reset puts back what the object had
// when it was loaded.
#include <QPoint>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

#include "editor/model/object_settings.h"
#include "platform/ui/dialogs/dialog.h"

namespace editor::model {
class ObjectDefaults;
}
namespace platform {
class ToolWindow;
}

namespace editor {

class ObjectDialog : public platform::Dialog {
public:
    // The object the dialog shows.
    struct Target {
        // Who loaded it (a map view) and which of its selections it was: the dialog holds it
        // while both are the same.
        const void* owner = nullptr;
        uint64_t token = 0;
        // The object's record while it is still that selection's one object; null after.
        std::function<levels::LevelObjectRecord*()> record;
        // Called after each edit reached the object (the view repaints its float window).
        std::function<void()> changed;
    };

    ObjectDialog();

    // Builds the window hidden, inside a tool window over `owner`: it goes whole into the
    // screen's room clear of the other tool windows, and scrolls where that room is shorter.
    platform::ToolWindow* CreateToolWindow(QWidget* owner);

    // Shows the object's settings; `maxSolidIndex` is its sprite's, `title` names it,
    // `defaults` is the store Set As Default writes to. The first load puts the window's
    // top-right corner at `corner` (screen pixels), shortened to the room below `corner` where
    // needed, or the nearest place clear of the other tool windows and of `inSight` (the object
    // on the screen). From then on every value goes into the object as soon as its control
    // holds one, so nothing is left in the window to store.
    void LoadObject(Target target, int maxSolidIndex, const QString& title, editor::model::ObjectDefaults* defaults,
                    QPoint corner = QPoint(), const QRect& inSight = QRect());
    // The dialog was loaded from this owner's selection, or from any of its selections.
    bool Holds(const void* owner, uint64_t token) const;
    // The owner goes: the dialog hides when it shows one of its objects, and forgets it.
    void Release(const void* owner);
    // The loaded object moved to (x, y).
    void ShowLocation(const void* owner, uint64_t token, int x, int y);
    // "Set objects default flags...": runs the default flags editor for a sprite and row.
    void SetDefaultFlagsEditor(std::function<void(int sprite, int row, QWidget* parent)> editor)
    {
        defaultFlags_ = std::move(editor);
    }

    const editor::model::ObjectSettings& Settings() const { return settings_; }
    int PaletteShiftLimit() const { return 255 - maxSolidIndex_; }

protected:
    void OnInitDialog() override;
    // Shows or hides the tool window with the dialog.
    void OnShowWindow(bool show) override;

private:
    // The object while the dialog still shows it; null otherwise.
    levels::LevelObjectRecord* Record() const;
    void FillControls(const levels::LevelObjectRecord& record);
    // The controls' values as they stand, without range checks; a number not (yet) whole, such
    // as an empty field, keeps the object's value.
    editor::model::ObjectSettings ReadControls(const levels::LevelObjectRecord& record) const;
    void OnSet();
    void OnReset();
    // A control changed: every value goes into the object as typed.
    void Accept();
    void Changed();
    void ShowExtraLabel();
    // The tool window's top-right corner at `corner`, the whole page below it where it fits,
    // clear of `inSight` where the room allows.
    void PlaceAt(QPoint corner, const QRect& inSight);

    editor::model::ObjectSettings settings_;
    int setAsDefault_ = 0;
    QString location_;
    Target target_;
    levels::LevelObjectRecord loaded_;
    int maxSolidIndex_ = 0;
    editor::model::ObjectDefaults* defaults_ = nullptr;
    levels::LevelObjectRecord previousDefault_;
    bool defaultReplaced_ = false;
    bool initialised_ = false;
    bool loading_ = false;
    QString title_;
    platform::DataExchange::Binding* paletteBinding_ = nullptr;
    std::function<void(int, int, QWidget*)> defaultFlags_;
    QPointer<platform::ToolWindow> frame_;
    // Where the first load puts the tool window as it shows.
    std::optional<QPoint> firstCorner_;
    // The object on the screen, which the window keeps in sight as it shows.
    QRect inSight_;
};

} // namespace editor
