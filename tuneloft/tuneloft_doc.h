#pragma once
// The framework's document for Tuneloft: the configuration file being edited, read and written
// by path. There is no configuration until a file is opened.
#include <memory>

#include "platform/ui/app/document.h"
#include "tuneloft/model/config_model.h"

namespace tuneloft {

class CTuneloftDoc : public platform::Document {
    Q_OBJECT
public:
    // The hint that asks the view to store the value its pane shows, before the file is written.
    static constexpr long kHintCommitPane = 1;

    CTuneloftDoc();

    // Null until a file is opened.
    tuneloft::model::ConfigModel* Model() const { return model_.get(); }

    bool OnNewDocument() override;
    bool OnOpenDocument(const QString& path) override;
    // The shown parameter is stored first; a file that cannot be written keeps the document
    // modified, and the framework says so.
    bool OnSaveDocument(const QString& path) override;

private:
    std::unique_ptr<tuneloft::model::ConfigModel> model_;
};

} // namespace tuneloft
