#pragma once
// What update handlers say about one command: enabled, checked, its text. Only what a handler
// set is applied to the menu item, toolbar button or status pane; the rest stays as it is.
#include <QString>
#include <optional>

namespace platform {

class CommandUi {
public:
    explicit CommandUi(int id) : id_(id) {}

    int Id() const { return id_; }

    void Enable(bool enabled = true) { enabled_ = enabled; }
    // 0 unchecked, 1 checked, 2 indeterminate.
    void SetCheck(int check = 1) { check_ = check; }
    void SetText(const QString& text) { text_ = text; }
    // Lets the command's update go on to the next target of the route.
    void ContinueRouting() { continueRouting_ = true; }

    std::optional<bool> EnabledSet() const { return enabled_; }
    // Enabled unless a handler disabled it.
    bool Enabled() const { return enabled_.value_or(true); }
    std::optional<int> Check() const { return check_; }
    std::optional<QString> Text() const { return text_; }

    // For the router.
    bool TakeContinueRouting()
    {
        bool c = continueRouting_;
        continueRouting_ = false;
        return c;
    }

private:
    int id_;
    std::optional<bool> enabled_;
    std::optional<int> check_;
    std::optional<QString> text_;
    bool continueRouting_ = false;
};

} // namespace platform
