#pragma once
// A document: the data of one open file, shown by one or more views. The life cycle is the
// framework's (new, open, save, save as, close, the modified flag and the ask-to-save prompt);
// a program's document overrides the steps it needs:
//
//     bool OnNewDocument() override { if (!Document::OnNewDocument()) return false; ...; return true; }
//     bool OnOpenDocument(const QString& path) override;   // call the base first, read, then replace
//     bool OnSaveDocument(const QString& path) override;   // answer false when nothing was written
#include <QObject>
#include <QString>
#include <string>
#include <vector>

#include "platform/ui/app/command_target.h"

namespace platform {

class Application;
class DocTemplate;
class Frame;
class View;

class Document : public QObject, public CommandTarget {
    Q_OBJECT
public:
    Document();
    ~Document() override;

    // A new, empty document: the contents are deleted and the modified flag cleared.
    virtual bool OnNewDocument();
    // The base checks that the file is a regular file that can be read (a message names it when
    // it is not). A program's document calls it first; when it answers true, the document reads
    // the file into contents of their own and puts them in place of the old ones, and clears the
    // modified flag, only once the whole file was read. A file the reader refuses (with its
    // message) answers false and leaves the document, its file and the recent-file list as they
    // were.
    virtual bool OnOpenDocument(const QString& path);
    // Writes the document; answers true only when the file was written. A failed write tells
    // why through SetSaveError, and the framework's message says it.
    virtual bool OnSaveDocument(const QString& path) = 0;
    // Asked before a save names its file: false stops the save without a word (the refusal was
    // told already).
    virtual bool CanSave() { return true; }
    // Empties the document; called before new, open and close.
    virtual void DeleteContents();
    // Closes every frame showing the document, empties it and lets it go.
    virtual void OnCloseDocument();
    // Asks whether to save a modified document: Yes saves (true when the save worked), No
    // discards (true), Cancel keeps it (false). An unmodified document answers true at once.
    virtual bool SaveModified();
    // Whether `frame` may close: the last frame of the document asks SaveModified.
    virtual bool CanCloseFrame(Frame* frame);

    // The modified flag; a program's document may count more as unsaved work (what its view
    // shows and the document does not hold yet). Saving and every close ask this.
    virtual bool IsModified() const { return modified_; }
    void SetModifiedFlag(bool modified = true) { modified_ = modified; }

    QString PathName() const { return pathName_; }
    // Takes the full path, names the document after its file and, when asked, puts the file
    // first in the recent-file list.
    virtual void SetPathName(const QString& path, bool addToRecentFiles = true);
    QString Title() const { return title_; }
    virtual void SetTitle(const QString& title);

    DocTemplate* Template() const { return template_; }
    Application* App() const;
    // A refused open or save is captioned with the program's title, as its other messages are.
    QString RefusalCaption() const;

    const std::vector<View*>& Views() const { return views_; }
    View* FirstView() const { return views_.empty() ? nullptr : views_.front(); }
    void AddView(View* view);
    void RemoveView(View* view);
    // OnUpdate of every view but the sender.
    void UpdateAllViews(View* sender, long hint = 0);

    // Saves under `path`; an empty path asks for one with the save dialog. With `replace` the
    // document takes the new path. A failed save is reported, the modified flag stays as it
    // was and the file on disk is left alone (false).
    bool DoSave(const QString& path, bool replace = true);
    // File Save: Save As for a document without a file or with a read-only one.
    bool DoFileSave();
    // File Close.
    void OnFileClose();

protected:
    // Why the save in progress failed, as the writer said it (a file name and its reason).
    void SetSaveError(const std::string& reason) { saveError_ = reason; }

private:
    friend class DocTemplate;

    std::string saveError_;
    bool modified_ = false;
    QString pathName_;
    QString title_;
    DocTemplate* template_ = nullptr;
    std::vector<View*> views_;
};

} // namespace platform
