#pragma once
// What the two general pages share: the fields every level object has (id, name, position,
// region, relative id and hunt frequency) with their checks and help sentences, and "Visually
// Edit Coordinates", which places the object on its level in the coordinate editor.
#include <QString>
#include <cstdint>
#include <string>

#include "editorui/record_prop_page.h"
#include "library/graphic_ref.h"
#include "propwright/records/lio_record.h"

namespace propwright {

class LioPageHost;

class LioGeneralPage : public editorui::RecordPropPage<propwright::records::LioRecord> {
public:
    // The controls of the common fields in the page's dialog.
    struct Controls {
        int id;
        int name;
        int x;
        int y;
        int width;
        int height;
        int relativeId;
        int huntFrequency;
        int helpLine;
    };
    static constexpr int kEditCoordinates = 1033;
    static constexpr int kCoordinateMessage = 1064;

    LioGeneralPage(const platform::DialogTemplate& dialogTemplate, const Controls& ids, QString caption,
                   platform::PropertySheet* sheet, bool lastPage, LioPageHost* host);

    void LoadRecord(const propwright::records::LioRecord& record) override;

    void OnEditCoordinates();

protected:
    // The controls into the working copy before the coordinate editor starts.
    virtual void TakeControlsForCoordinates() { ReadControls(); }
    // The graphic the coordinate editor shows; `marker` set: the marker stands for the object.
    virtual library::GraphicRef CoordinateGraphic(bool& marker) const;
    // After the coordinate editor: the working values shown again.
    virtual void ShowCoordinates();

    LioPageHost* Host() const { return host_; }
    int32_t TypeCode() const { return typeCode_; }

private:
    LioPageHost* host_;
    int id_ = 0;
    std::string name_;
    int x_ = 0;
    int y_ = 0;
    int width_ = 0;
    int height_ = 0;
    int relativeId_ = 0;
    int huntFrequency_ = -3;
    int32_t typeCode_ = 0;
};

} // namespace propwright
