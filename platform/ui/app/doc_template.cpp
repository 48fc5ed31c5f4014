/*
 * Keeps the list of open documents made from one document type and sees each through creation,
 * opening, lookup and removal. A document enters the list in CreateNewDocument, gets its contents
 * through InitDocument, and leaves through RemoveDocument, which its own OnCloseDocument calls.
 * The list owns the documents by raw pointer, so whatever is still in it is deleted with the
 * template.
 */
#include "platform/ui/app/doc_template.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>

#include "platform/ui/app/application.h"
#include "platform/ui/app/document.h"
#include "platform/ui/services/framework_strings.h"
#include "platform/ui/services/resources.h"

namespace platform {

DocTemplate::DocTemplate(int resourceId, DocumentFactory makeDocument, ViewFactory makeView)
    : resourceId_(resourceId)
    , makeDocument_(std::move(makeDocument))
    , makeView_(std::move(makeView))
{
}

DocTemplate::~DocTemplate()
{
    // Deleting does not change the list during the loop, since a document's destructor does not
    // call back into its template. Documents already given to RemoveDocument are out of the list
    // and are not deleted twice.
    for (Document* doc : documents_) {
        doc->template_ = nullptr;
        delete doc;
    }
}

QString DocTemplate::DocString(DocStringIndex index) const
{
    return Resources::String(resourceId_).split(QLatin1Char('\n')).value(index);
}

QString DocTemplate::DefaultName() const
{
    QString name = DocString(kDocName);
    return name.isEmpty() ? FrameworkStrings::Untitled() : name;
}

QString DocTemplate::FileFilter() const
{
    QString extension = DocString(kFilterExt);
    if (extension.isEmpty()) {
        return QString();
    }
    QString name = DocString(kFilterName);
    // With extension ".itm" and no filter name this gives "*.itm|*.itm||".
    return (name.isEmpty() ? QStringLiteral("*") + extension : name) + QStringLiteral("|*") + extension +
        QStringLiteral("||");
}

bool DocTemplate::MatchesExtension(const QString& path) const
{
    QString extension = DocString(kFilterExt);
    return !extension.isEmpty() && path.endsWith(extension, Qt::CaseInsensitive);
}

std::vector<Document*> DocTemplate::Documents() const
{
    return documents_;
}

Document* DocTemplate::FindDocument(const QString& path) const
{
    // The same form SetPathName stores, so a relative path or one with ".." still finds its
    // document; letter case counts.
    QString full = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    for (Document* doc : documents_) {
        if (!doc->PathName().isEmpty() && doc->PathName() == full) {
            return doc;
        }
    }
    return nullptr;
}

void DocTemplate::CloseAllDocuments()
{
    // Works on a copy, because OnCloseDocument erases the document from documents_ through
    // RemoveDocument.
    for (Document* doc : std::vector<Document*>(documents_)) {
        doc->OnCloseDocument();
    }
}

bool DocTemplate::SaveAllModified()
{
    for (Document* doc : std::vector<Document*>(documents_)) {
        if (!doc->SaveModified()) {
            return false;
        }
    }
    return true;
}

bool DocTemplate::InitDocument(Document* document, const QString& path)
{
    if (path.isEmpty()) {
        SetDefaultTitle(document);
        return document->OnNewDocument();
    }
    // A refused file leaves the document as it was: name, contents, modified flag and the
    // recent-file list.
    if (!document->OnOpenDocument(path)) {
        return false;
    }
    document->SetModifiedFlag(false);
    document->SetPathName(path);
    return true;
}

Document* DocTemplate::CreateNewDocument()
{
    std::unique_ptr<Document> doc = makeDocument_();
    if (!doc) {
        return nullptr;
    }
    doc->template_ = this;
    documents_.push_back(doc.get());
    return doc.release();
}

CreateContext DocTemplate::ContextFor(Document* document)
{
    return {makeView_, document, this};
}

void DocTemplate::RemoveDocument(Document* document)
{
    std::erase(documents_, document);
    document->template_ = nullptr;
    // Deleted later, since the call comes from inside the document's own OnCloseDocument, which is
    // still running.
    document->deleteLater();
}

} // namespace platform
