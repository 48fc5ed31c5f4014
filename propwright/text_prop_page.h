#pragma once
// The Text page: the colour, frequency and message of a text object.
#include <cstdint>
#include <string>

#include "propwright/lio_page_host.h"
#include "propwright/lio_sheet_table.h"

namespace propwright {

class TextPropPage : public LioPage {
public:
    static const platform::DialogTemplate kTemplate; // 164 "Text"
    static constexpr int kColorCombo = 1136;
    static constexpr int kFrequencyEdit = 1137;
    static constexpr int kMessageEdit = 1139;
    static constexpr int kHelpLine = 1135;

    TextPropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, LioPageHost* host);

protected:
    void RefillLists() override;

private:
    int fontColor_ = 0;
    int16_t frequency_ = 0;
    std::string message_;
};

} // namespace propwright
