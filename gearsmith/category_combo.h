#pragma once
// The category combo of the pages that edit an item's common fields: it offers the view's list
// of the file's categories, selects the member's text (or shows it typed), and a text new to the
// list joins its front when the record is committed, so that later refills offer it.
#include <string>

namespace platform {
class Dialog;
}

namespace gearsmith {

class ItemPageHost;

class CategoryCombo {
public:
    // `category` outlives this; `host` may be null (nothing is offered then).
    CategoryCombo(int comboId, std::string& category, ItemPageHost* host)
        : comboId_(comboId)
        , category_(category)
        , host_(host)
    {
    }

    // Refills the combo from the view's list and selects the member's text.
    void Fill(platform::Dialog& page) const;
    void Select(platform::Dialog& page) const;
    // The member's text, as the record holds it, joins the view's list when it is new.
    void Join() const;

private:
    int comboId_;
    std::string& category_;
    ItemPageHost* host_;
};

} // namespace gearsmith
