#pragma once
// A document template ties a document class to its frame and view classes and to its
// resources (menu, accelerators, icon, and the template string under the same id). The
// template string has seven parts separated by newlines: window title, document name,
// file-new name, filter name, extension, registry file type id, registry file type name.
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/app/frame.h"

namespace platform {

class Application;
class Document;
class View;

class DocTemplate {
public:
    enum DocStringIndex {
        kWindowTitle,
        kDocName,
        kFileNewName,
        kFilterName,
        kFilterExt,
        kRegFileTypeId,
        kRegFileTypeName
    };

    using DocumentFactory = std::function<std::unique_ptr<Document>()>;
    using ViewFactory = std::function<View*()>;

    DocTemplate(int resourceId, DocumentFactory makeDocument, ViewFactory makeView);
    virtual ~DocTemplate();
    DocTemplate(const DocTemplate&) = delete;
    DocTemplate& operator=(const DocTemplate&) = delete;

    int ResourceId() const { return resourceId_; }
    // One part of the template string; empty when it has none.
    QString DocString(DocStringIndex index) const;
    // The file dialogs' filter of the template: "Gearsmith Files (*.itm)|*.itm||"; empty
    // without an extension.
    QString FileFilter() const;
    // Whether the file's extension is the template's (letter case aside).
    bool MatchesExtension(const QString& path) const;

    // Makes a new document (empty path) or opens a file; answers the document, or null when
    // that failed or was cancelled (the documents there were stay as they were).
    virtual Document* OpenDocumentFile(const QString& path, bool makeVisible = true) = 0;
    // Names a new document ("Untitled", or the document name, numbered where several can be open).
    virtual void SetDefaultTitle(Document* document) = 0;

    std::vector<Document*> Documents() const;
    // The open document of this file; null when there is none.
    Document* FindDocument(const QString& path) const;
    // Closes every document without asking.
    void CloseAllDocuments();
    // Asks to save each modified document; false as soon as one answer cancels.
    bool SaveAllModified();

    Application* App() const { return app_; }
    void SetApplication(Application* app) { app_ = app; }

protected:
    // The name of a new document: the document name, else "Untitled".
    QString DefaultName() const;
    // New (empty path): names the document and runs its OnNewDocument. Open: runs its
    // OnOpenDocument and, when that read the file, gives it the path, unmodified. Answers
    // whether that worked.
    bool InitDocument(Document* document, const QString& path);
    // A new document attached to this template.
    Document* CreateNewDocument();
    CreateContext ContextFor(Document* document);
    // Lets the document go (it is deleted once control returns to the event loop).
    void RemoveDocument(Document* document);

private:
    friend class Document;

    int resourceId_;
    DocumentFactory makeDocument_;
    ViewFactory makeView_;
    Application* app_ = nullptr;
    std::vector<Document*> documents_;
};

} // namespace platform
