/*
 * Shows the configuration as a tree of sections and keys beside one pane at a time, and moves
 * values between the model and that pane. Selecting a key takes its type and description from the
 * help file, picks a pane by type and loads the value; leaving the key, saving or closing commits
 * it back. shownPane_ and shownKey_ say where a commit goes, and it needs both. Item, vehicle and
 * skill files are fetched when a pane needs them, and their names can be recorded in the
 * configuration.
 */
#include "tuneloft/tuneloft_view.h"

#include <QDir>
#include <QFileInfo>

#include "editorui/blob_member_scan.h"
#include "editorui/display/preview_main_frame.h"
#include "library/item_record.h"
#include "library/item_set.h"
#include "library/sound_library.h"
#include "library/sprite_library.h"
#include "library/record_line.h"
#include "library/skill_set.h"
#include "platform/ui/services/program_title.h"
#include "platform/ui/layout/control_lookup.h"
#include "platform/ui/layout/scroll_to_show.h"
#include "platform/ui/dialogs/dialog.h"
#include "platform/ui/layout/dialog_result.h"
#include "platform/ui/services/after_layout.h"
#include "platform/ui/services/file_path.h"
#include "platform/ui/services/read_refusal.h"
#include "platform/ui/services/framework_strings.h"
#include "platform/ui/controls/file_text.h"
#include "platform/ui/services/resources.h"
#include "platform/ui/services/services.h"
#include "platform/ui/controls/tree_control.h"
#include "tuneloft/bong_pane.h"
#include "tuneloft/choice_pane.h"
#include "tuneloft/color_pane.h"
#include "tuneloft/float_pane.h"
#include "tuneloft/graphic_pane.h"
#include "tuneloft/id_pane.h"
#include "tuneloft/int_pane.h"
#include "tuneloft/help_file.h"
#include "tuneloft/model/config_model.h"
#include "tuneloft/string_pane.h"
#include "tuneloft/tuneloft_doc.h"
#include "tuneloft/tuneloft_ids.h"
#include "tuneloft/tuneloft_templates.h"
#include "tuneloft/skill_logic_pane.h"
#include "tuneloft/sound_pane.h"
#include "tuneloft/yes_no_pane.h"
#include "vehicles/vehicle_set.h"

using namespace library;
using namespace vehicles;
using namespace editorui;
using namespace tuneloft::model;

namespace tuneloft {

namespace {

constexpr int kLeastMargin = 2;
// Loading and committing read a value with this same bound, so both see the same text.
constexpr size_t kValueCapacity = 4096;
constexpr size_t kTypeCapacity = 1024;

constexpr size_t kFileNameCapacity = 260;
// The section that records the side files' names, under ItmFile, VehFile and RpgFile.
const char* const kLevel = "Level";

// Builds the wording for one kind of side file. With "item", "an" and ".itm" the title becomes
// "Select an item file (.itm) to open". The texts number their arguments differently: %1 is the
// article in two of them and the kind in the third.
CompanionFileKind SideKind(const char* kind, const char* article, const char* extension, const char* filter,
                           const char* ids)
{
    const QString k = QString::fromLatin1(kind), a = QString::fromLatin1(article);
    const QString e = QString::fromLatin1(extension);
    CompanionFileKind side =
        NamedFileKind(k, e, QString::fromLatin1(filter),
                      QStringLiteral("If you don't open %1 %2 file, you will not be able to enter %3 ids.")
                          .arg(a, k, QString::fromLatin1(ids)),
                      QStringLiteral("The current %1 file will not be changed.").arg(k));
    side.locateTitle = QStringLiteral("Select %1 %2 file (%3) to open").arg(a, k, e);
    return side;
}

const char* const kHelpFileMessage =
    "This program doesn't function very well without the help file.\nThe help file is neccessary for obtaining type "
    "information and\nhelp descriptions about the key values in the .cfg file.";

} // namespace

// Tree and panes are not made here but in OnInitialUpdate, because CreatePanes takes display
// settings from the parent frame.
CTuneloftView::CTuneloftView()
    : embedded_(this)
    // The panes keep their templates' size: the tree gives way, then the space beside the panes.
    , sharing_(*this, embedded_, kTreeWidth, kLeastMargin)
    , lookupFolder_(QDir::currentPath())
    , items_(SideKind("item", "an", ".itm", "Item Files (*.itm)|*.itm||", "items"))
    , vehicles_(SideKind("vehicle", "an", ".veh", "Vehicle Files (*.veh)|*.veh||", "vehicle"))
    , skills_(SideKind("skill", "an", ".rpg", "Skill Files (*.rpg)|*.rpg||", "skill"))
{
    // The body in the face colour of the frame, its sheets and dialogs: one grey in the window.
    setAutoFillBackground(true);
    platform::NotificationSink::Attach(this, this);
    // Committed while the selection is still changing, before OnSelchangedTree replaces shownPane_
    // and shownKey_. Any later, and the edit on the key being left would have no place to go.
    On(tl::kTree, platform::Notification::kSelChanging, [this](platform::NotifyEvent&) { CommitPane(); });
    On(tl::kTree, platform::Notification::kSelChanged, [this] { OnSelchangedTree(); });
    // An answer about a side file shows the current pane again, so that it can take up the result.
    items_.SetOnAnswer([this] { embedded_.ShowAgain(); });
    vehicles_.SetOnAnswer([this] { embedded_.ShowAgain(); });
    skills_.SetOnAnswer([this] { embedded_.ShowAgain(); });
}

CTuneloftView::~CTuneloftView()
{
    // Detached first, so that notifications raised while the panes close do not reach a view that
    // is being destroyed.
    platform::NotificationSink::Attach(this, nullptr);
    // The windows are closed while the pane objects that own them still exist. blank_ is null if
    // OnInitialUpdate did not run.
    for (auto& pane : panes_)
        pane->DestroyWindow();
    if (blank_)
        blank_->DestroyWindow();
}

void CTuneloftView::OnUpdate(platform::View* sender, long hint)
{
    // OnSaveDocument sends this hint. Returning here keeps the base class's update out of a save.
    if (hint == CTuneloftDoc::kHintCommitPane) {
        CommitPane();
        return;
    }
    View::OnUpdate(sender, hint);
}

CTuneloftDoc* CTuneloftView::GetDocument() const
{
    // Null for a missing document or one of another class, so callers test the result before using
    // it.
    return qobject_cast<CTuneloftDoc*>(View::GetDocument());
}

editorui::display::PreviewMainFrame* CTuneloftView::MainFrame() const
{
    // Null when the parent is another kind of frame. CreatePanes uses the pointer directly, so the
    // view has to sit in a PreviewMainFrame by then.
    return dynamic_cast<editorui::display::PreviewMainFrame*>(GetParentFrame());
}

HelpFileHolder* CTuneloftView::HelpFile() const
{
    // Null when the frame carries no HelpFileHolder; the help file then still loads, but its path
    // is not remembered.
    return dynamic_cast<HelpFileHolder*>(GetParentFrame());
}

// Collects name and id of the records that keep accepts. With read true the loader runs and may
// ask the user for the file; with read false a set that is not loaded yet gives false. On false,
// rows and path are untouched. Rows are appended, so the caller passes an empty list if it wants
// just these.
template <typename Set, typename Keep>
bool CTuneloftView::ListRows(CompanionSet<Set>& side, bool (CTuneloftView::*load)(), bool read,
                             std::vector<std::pair<std::string, int>>& rows, QString& path, Keep keep)
{
    if (read ? !(this->*load)() : !side.Get())
        return false;
    const Set& set = *side.Get();
    for (int32_t i = 0; i < set.Count(); ++i) {
        const auto& record = *set.At(i);
        if (keep(record))
            rows.emplace_back(record.name, record.id);
    }
    path = side.File().Path();
    return true;
}

// Runs once, as OnInitialUpdate calls it while blank_ is null. The blank is made first, as later
// layout measures it.
void CTuneloftView::CreatePanes()
{
    blank_ = std::make_unique<platform::Dialog>(TemplateFor<tl::kBlankPane>());
    blank_->Create(this);
    embedded_.Add(blank_.get());
    // Creates the pane's window, registers it for its types and takes ownership. The raw pointers
    // in byType_ and the one returned stay valid as panes_ grows, because the vector moves the
    // unique_ptrs and not the panes.
    auto add = [this](std::unique_ptr<ParameterPane> pane, std::initializer_list<int> types) {
        pane->Create(this);
        embedded_.Add(pane.get());
        for (int type : types)
            byType_[type] = pane.get();
        panes_.push_back(std::move(pane));
        return panes_.back().get();
    };
    // Registered for no type, since PaneFor falls back to it.
    stringPane_ = add(std::make_unique<StringPane>(), {});
    auto skillLogic = std::make_unique<SkillLogicPane>();
    // The typed pointer is taken before the move, because add returns a plain ParameterPane and
    // SetSkillSet is called on the derived class.
    skillLogicPane_ = skillLogic.get();
    add(std::move(skillLogic), {static_cast<int>(ValueType::kSkillLogic)});
    // 1008 is the source line's id in the item template. The fixed row "* None selected" goes with
    // 0.
    const IdPane::Kind itemKind{TemplateFor<tl::kItemIdPane>(),
                                1008,
                                "Item Id's from %1",
                                "* %1 Missing from current item file.",
                                "* None selected",
                                0,
                                "item"};
    // The cast holds because the pane handed to add was made as an IdPane in this very call.
    itemIdPane_ = static_cast<IdPane*>(
        add(std::make_unique<IdPane>(itemKind,
                                     [this](IdPane::Rows& rows, QString& path, bool read) {
                                         // Items never held in the inventory are not offered.
                                         return ListRows(items_, &CTuneloftView::LoadItemFile, read, rows, path,
                                                         [](const ItemRecord& item) { return item.probability != -1; });
                                     }),
            {static_cast<int>(ValueType::kItemId)}));
    // Here the fixed row is a choice of its own and goes with -1, where items and skills use 0.
    const IdPane::Kind vehicleKind{TemplateFor<tl::kVehicleIdPane>(),
                                   1009,
                                   "Vehicle Id's from %1",
                                   "* %1 Missing from current vehicle file.",
                                   "-1 Global Default Vehicle",
                                   -1,
                                   "vehicle"};
    vehicleIdPane_ = static_cast<IdPane*>(
        add(std::make_unique<IdPane>(vehicleKind,
                                     [this](IdPane::Rows& rows, QString& path, bool read) {
                                         return ListRows(vehicles_, &CTuneloftView::LoadVehicleFile, read, rows, path,
                                                         [](const VehicleRecord&) { return true; });
                                     }),
            {static_cast<int>(ValueType::kVehicleId)}));
    const IdPane::Kind skillKind{TemplateFor<tl::kSkillIdPane>(),
                                 1010,
                                 "Skill Id's from %1",
                                 "* %1 Missing from current skill file.",
                                 "* None selected",
                                 0,
                                 "skill"};
    skillIdPane_ = static_cast<IdPane*>(
        add(std::make_unique<IdPane>(skillKind,
                                     [this](IdPane::Rows& rows, QString& path, bool read) {
                                         return ListRows(skills_, &CTuneloftView::LoadSkillFile, read, rows, path,
                                                         [](const SkillRecord&) { return true; });
                                     }),
            {static_cast<int>(ValueType::kSkillId)}));
    // The lookups below keep this pointer, so the frame has to outlive the panes.
    editorui::display::PreviewMainFrame* frame = MainFrame();
    auto graphic = std::make_unique<GraphicPane>(
        frame->DisplaySettings(), graphics_, [this, frame](const std::string& archive, const std::string& name) {
            // Library and lookupFolder_ are read when a graphic is wanted, so a changed folder
            // takes effect without making the pane again. Without a library the answer is null.
            SpriteLibrary* sprites = frame->Sprites();
            return sprites ? sprites->Find(platform::ToFileText(lookupFolder_), archive, name) : nullptr;
        });
    graphicPane_ = graphic.get();
    add(std::move(graphic), {static_cast<int>(ValueType::kGraphic)});
    // The bong and sound panes play through the frame's sound library, from the lookup folder.
    auto findSound = [this, frame](const std::string& archive, const std::string& name) -> Sound* {
        SoundLibrary* sounds = frame->Sounds();
        return sounds ? sounds->Find(platform::ToFileText(lookupFolder_), archive, name, 1, false) : nullptr;
    };
    add(std::make_unique<SoundPane>(sounds_, findSound), {static_cast<int>(ValueType::kSound)});
    add(std::make_unique<FloatPane>(), {static_cast<int>(ValueType::kFloat)});
    add(std::make_unique<ColorPane>(), {static_cast<int>(ValueType::kColor)});
    add(std::make_unique<ChoicePane>(), {static_cast<int>(ValueType::kChoice)});
    add(std::make_unique<YesNoPane>(), {static_cast<int>(ValueType::kYesNo)});
    add(std::make_unique<BongPane>(model_, findSound), {static_cast<int>(ValueType::kBong)});
    add(std::make_unique<IntPane>(), {static_cast<int>(ValueType::kInt)});
}

ParameterPane* CTuneloftView::PaneFor(int type) const
{
    // A type with no entry gets the string pane, so a key whose type has no pane of its own can
    // still be edited as text.
    auto found = byType_.find(type);
    return found != byType_.end() ? found->second : stringPane_;
}

// Prepares the view for a configuration. The first run makes the panes and the tree; later runs
// keep them, empty the tree and fill it from the new model.
void CTuneloftView::OnInitialUpdate()
{
    View::OnInitialUpdate();
    CTuneloftDoc* doc = GetDocument();
    // A raw pointer into the document, which frees the old model when it opens another file or
    // starts anew. It has to be fetched again before anything here uses it.
    model_ = doc ? doc->Model() : nullptr;
    // Side files are found again for every configuration opened.
    items_.Forget();
    vehicles_.Forget();
    skills_.Forget();
    graphics_ = ScanBlobMembers(platform::ToFilePath(lookupFolder_), BlobMemberScan{".cfs", {}});
    sounds_ = ScanBlobMembers(platform::ToFilePath(lookupFolder_), BlobMemberScan{".wav", {}});
    // Done before the layout below, which needs the blank's window for the panes' place and the
    // tree's height.
    if (!blank_)
        CreatePanes();
    const bool made = !tree_;
    // The first run takes the origin from sharing_; later runs leave the panes where they are.
    embedded_.Arrange(made ? sharing_.PanesOrigin() : embedded_.Origin(), blank_->Window());
    // Cleared before the tree is emptied. If that changes the selection, CommitPane finds nothing
    // to store; otherwise the old pane's value could be written into the new model.
    shownPane_ = nullptr;
    shownKey_.reset();
    if (!tree_) {
        tree_ = new platform::TreeControl(true, this);
        tree_->ShowLines(true);
        platform::SetControlId(tree_, tl::kTree);
        tree_->setGeometry(sharing_.TreePlace(blank_->Window()->height()));
        sharing_.SetTree(tree_);
        // A view that scrolls to the focus keeps the tree beside the panes in sight.
        platform::KeepInSight(*tree_);
        tree_->show();
    } else {
        tree_->DeleteAllItems();
    }
    if (model_)
        FillTree();
    if (made) {
        // The window is sized to the view: the tree as wide as the room leaves it beside the panes.
        auto* frame = MainFrame();
        // Without a main frame the width passed is 0.
        sharing_.ShareWithin(frame ? frame->ClientRoom(GetLayoutSize().size()).width() : 0);
    }
    // A loaded help file goes on serving the configurations opened later. If the user cancelled
    // the dialog, help_ is still null and the next opening asks again.
    if (!help_)
        LoadHelpFile();
    tree_->setFocus();
}

void CTuneloftView::OnViewportWidth(int width)
{
    // Before the first OnInitialUpdate there are no panes to share the width with.
    if (blank_)
        sharing_.Share(width);
}

void CTuneloftView::FillTree()
{
    // A section's key nodes are made when it first opens: thousands of keys made at once cost
    // many times the reading of the file.
    tree_->setUpdatesEnabled(false);
    // Names are converted from file text for display, and KeyOf converts them back to address the
    // model. The two conversions have to round trip, or a selected key would not be found.
    for (int32_t s = 0; s < model_->SectionCount(); ++s) {
        QStringList keys;
        keys.reserve(model_->SectionKeyCount(s));
        for (int32_t k = 0; k < model_->SectionKeyCount(s); ++k)
            keys.append(platform::FromFileText(model_->KeyAt(s, k).name));
        // Sorting may reorder the nodes freely, since keys are looked up by name and not by their
        // position in the model.
        tree_->InsertFoldedBranch(platform::FromFileText(model_->SectionAt(s).name), std::move(keys), nullptr,
                                  platform::TreeControl::Insert::kSort);
    }
    tree_->setUpdatesEnabled(true);
}

// Tries the path the frame remembers, then the installed copy, then asks the user. The last two
// write the path back to the frame, so the next load starts from it. Cancelling the dialog leaves
// help_ null.
void CTuneloftView::LoadHelpFile()
{
    HelpFileHolder* frame = HelpFile();
    // isFile is tested as well because a directory can count as readable.
    auto readable = [](const QString& path) {
        return !path.isEmpty() && QFileInfo(path).isReadable() && QFileInfo(path).isFile();
    };
    const QString path = frame ? frame->helpPath : QString();
    if (readable(path)) {
        help_ = std::make_unique<ConfigModel>(platform::ToFilePath(path));
        return;
    }
    // An installed program has its own copy, which stands in for a help file that went away.
    const QString installed = HelpFileHolder::InstalledHelpPath();
    if (readable(installed)) {
        help_ = std::make_unique<ConfigModel>(platform::ToFilePath(installed));
        if (frame)
            frame->helpPath = installed;
        return;
    }
    platform::FileDialogRequest request;
    request.owner = this;
    request.title = QStringLiteral("Please locate and open the help file (TuneloftHelp.cfg)");
    std::optional<QString> chosen;
    // A file that cannot be read is refused, and the dialog asks again.
    do {
        chosen = platform::Services::FileDialogs().OpenFile(request);
    } while (chosen && RefusedHelpFile(*chosen));
    if (!chosen) {
        HelpFileMissing();
        return;
    }
    help_ = std::make_unique<ConfigModel>(platform::ToFilePath(*chosen));
    // A help file found without asking leaves the lookup folder alone; one picked by the user
    // moves it.
    TakeFolderOf(*chosen);
    if (frame)
        frame->helpPath = *chosen;
}

void CTuneloftView::HelpFileMissing()
{
    // With help_ dropped, HelpFor answers with the kNoHelpFile text in place of a key's own
    // sentence.
    help_.reset();
    platform::ShowMessage(window(), QString::fromLatin1(kHelpFileMessage), platform::ProgramTitle());
}

// True means the file cannot be read and the user has been told why. LoadHelpFile then asks again,
// while OnChangeHelpFile gives up.
bool CTuneloftView::RefusedHelpFile(const QString& path)
{
    const std::optional<QString> refusal = platform::ReadRefusal(path);
    if (refusal)
        platform::ShowMessage(window(), platform::FrameworkStrings::OpenFailed(path, *refusal),
                              platform::ProgramTitle(), platform::MessageButtons::kOk, platform::MessageIcon::kStop);
    return refusal.has_value();
}

void CTuneloftView::OnChangeHelpFile()
{
    platform::FileDialogRequest request;
    request.owner = this;
    request.title = QStringLiteral("Select the help file (.cfg) to open");
    request.filter = QStringLiteral("Help Files (*.cfg)|*.cfg||");
    std::optional<QString> chosen = platform::Services::FileDialogs().OpenFile(request);
    if (!chosen) {
        HelpFileMissing();
        return;
    }
    // The help file in use stays.
    if (RefusedHelpFile(*chosen))
        return;
    help_ = std::make_unique<ConfigModel>(platform::ToFilePath(*chosen));
    TakeFolderOf(*chosen);
    if (HelpFileHolder* frame = HelpFile())
        frame->helpPath = *chosen;
    // The selected key is shown afresh, because the new file may give it another type and so
    // another pane.
    OnSelchangedTree();
}

std::optional<KeyName> CTuneloftView::KeyOf(const platform::TreeItem* item) const
{
    // Keys are the nodes under a section; a node's text is its name.
    const platform::TreeItem* section = item ? tree_->GetParentItem(item) : nullptr;
    // A section has no parent and a null item has none either. Both give no key, which brings up
    // the blank pane.
    if (!section)
        return std::nullopt;
    return KeyName{platform::ToFileText(tree_->GetItemText(section)), platform::ToFileText(tree_->GetItemText(item))};
}

KeyHelp CTuneloftView::HelpFor(const KeyName& name) const
{
    KeyHelp out;
    if (!help_) {
        out.sentence = QString::fromLatin1(kNoHelpFile);
        return out;
    }
    std::string sentence = help_->GetString(name.section, name.key, "", kValueCapacity);
    out.sentence = sentence.empty() ? QString::fromLatin1(kNoHelpText) : platform::FromFileText(sentence);
    // The type is stored beside the sentence, under the key's name plus "_t": a key called Speed
    // has its type in Speed_t. A missing entry reads as "0".
    std::string typeText = help_->GetString(name.section, name.key + "_t", "0", kTypeCapacity);
    RecordLine line(typeText);
    out.type = ReadCsvInt(line);
    // Taken after the type has been read off the front of the line, so it holds just what follows
    // the type.
    out.params = std::string(line.Rest());
    return out;
}

void CTuneloftView::ShowBlank()
{
    // Cleared even if the blank is already showing, so a later commit has no key to write to.
    shownPane_ = nullptr;
    shownKey_.reset();
    if (embedded_.Shown() != blank_->Window())
        embedded_.Show(blank_->Window(), tree_);
}

// Shows the selected key, or the blank for a section, no selection or no model. The previous key
// was committed in the kSelChanging step, so the pane can be loaded anew here.
void CTuneloftView::OnSelchangedTree()
{
    if (!tree_)
        return;
    std::optional<KeyName> name = KeyOf(tree_->GetSelectedItem());
    if (!name || !model_) {
        ShowBlank();
        return;
    }
    const KeyHelp help = HelpFor(*name);
    const std::string value = model_->GetString(name->section, name->key, "", kValueCapacity);
    ParameterPane* pane = PaneFor(help.type);
    if (help.type == static_cast<int>(ValueType::kSkillLogic)) {
        // Without the skill file the key is not shown, and nothing may be stored into it.
        if (!LoadSkillFile()) {
            // shownPane_ may still point at the previous pane; the missing key alone is enough to
            // make CommitPane return.
            shownKey_.reset();
            return;
        }
        // Handed over before Load, so the pane has its skills when the value arrives.
        skillLogicPane_->SetSkillSet(skills_.Get(), skills_.File().Path(), false);
    }
    pane->help = help.sentence;
    pane->Load(help.params, value);
    shownPane_ = pane;
    shownKey_ = name;
    // Keys of one type share a pane, so its window may be up already.
    if (embedded_.Shown() != pane->Window())
        embedded_.Show(pane->Window(), tree_);
    // Fills the controls from what Load set; CommitPane's call with true goes the other way.
    pane->UpdateData(false);
}

// Writes the shown pane's value into the model, not to disk. It is reached from a selection
// change, a save and a close, and does nothing while no key is shown.
void CTuneloftView::CommitPane()
{
    if (!shownPane_ || !shownKey_ || !model_)
        return;
    // If the controls cannot be read into the pane, the model keeps its old value.
    if (!shownPane_->UpdateData(true))
        return;
    const std::string stored = model_->GetString(shownKey_->section, shownKey_->key, "", kValueCapacity);
    // Store is given the text the model holds now, and the document is marked modified when it
    // returns true.
    if (shownPane_->Store(*model_, *shownKey_, stored)) {
        if (CTuneloftDoc* doc = GetDocument())
            doc->SetModifiedFlag(true);
    }
}

// The question runs after this call has returned, so name and question are captured by value. key
// is captured as a bare pointer and has to be a string literal, as it is in the callers.
void CTuneloftView::OfferToRecord(const char* key, const QString& name, const QString& question)
{
    // Asked when a pane's showing (the file was asked for on its behalf) has ended.
    platform::AfterLayout(
        this, QStringLiteral("record the file: ") + QString::fromLatin1(key), [this, key, name, question] {
            if (platform::ShowMessage(window(), question, platform::ProgramTitle(), platform::MessageButtons::kYesNo,
                                      platform::MessageIcon::kQuestion) != platform::kIdYes)
                return;
            // With no configuration open there is nothing to record the file in.
            if (!model_)
                return;
            // This changes the model; the file on disk gets the name at the next save.
            model_->SetString(kLevel, key, platform::ToFileText(name));
            if (CTuneloftDoc* doc = GetDocument())
                doc->SetModifiedFlag(true);
        });
}

// Finds the side file a pane needs. A name recorded under Level is resolved against the
// configuration's folder: data/kit.itm beside /games/demo/a.cfg gives /games/demo/data/kit.itm,
// while an absolute name is taken as it is. With no configuration or no recorded name, path stays
// empty and RequestAt has to get the file another way.
template <typename Set>
bool CTuneloftView::LoadSideFile(CompanionSet<Set>& side, const char* key, const QString& question)
{
    QString path;
    QString name;
    CTuneloftDoc* doc = GetDocument();
    if (model_ && doc) {
        // The name is relative to the configuration's own folder.
        name = platform::FromFileText(model_->GetString(kLevel, key, "", kFileNameCapacity));
        if (!name.isEmpty())
            path = QFileInfo(doc->PathName()).dir().filePath(name);
    }
    // A file chosen in the dialog a pane's showing brought is new to the configuration too.
    const bool known = side.File().IsChosen() && !side.File().AnsweredAfterLayout();
    // known was worked out before this call, because the request can change the file's state.
    if (side.RequestAt(path, name, this)) {
        // A file found at the recorded path needs no question. One from elsewhere moves the lookup
        // folder, and its name is offered for recording if it was read.
        if (!known && side.File().Path() != path) {
            TakeFolderOf(side.File().Path());
            if (side.WasRead())
                OfferToRecord(key, side.File().Name(), question);
        }
        return true;
    }
    // A file neither found nor chosen: both messages are shown. A chosen file that was refused
    // had its reason said, and nothing is left unknown.
    if (!side.File().IsChosen() && !side.File().WasRefused())
        side.File().ReportFailure(this);
    return false;
}

// Returns true once the user has chosen a file, even one that was then refused, so the callers
// refresh their panes in both cases. A cancelled choice changes neither the folder nor the
// configuration.
template <typename Set>
bool CTuneloftView::ChangeSideFile(CompanionSet<Set>& side, const char* key, const QString& question)
{
    if (!side.Choose(this))
        return false;
    TakeFolderOf(side.File().Path());
    // A file that was refused is not offered to the configuration.
    if (side.WasRead())
        OfferToRecord(key, side.File().Name(), question);
    return true;
}

// The three loaders tie a set to its key in the Level section. They take no arguments so that
// ListRows can call them through a member pointer.
bool CTuneloftView::LoadItemFile()
{
    return LoadSideFile(items_, "ItmFile",
                        QStringLiteral("Would you like this new item file added to the current cfg file?"));
}

bool CTuneloftView::LoadVehicleFile()
{
    return LoadSideFile(vehicles_, "VehFile",
                        QStringLiteral("Would you like this new vehicle file added to the current cfg file?"));
}

bool CTuneloftView::LoadSkillFile()
{
    return LoadSideFile(skills_, "RpgFile",
                        QStringLiteral("Would you like this new skill file added to the current cfg file?"));
}

// itemIdPane_ is set in CreatePanes, so this command needs a view that has had its
// OnInitialUpdate. The key must be the one LoadItemFile reads, or the recorded name would not be
// found again.
void CTuneloftView::OnChangeItemFile()
{
    if (ChangeSideFile(items_, "ItmFile",
                       QStringLiteral("Would you like this new item file added to the current cfg file?")))
        itemIdPane_->Refresh();
}

void CTuneloftView::OnChangeVehicleFile()
{
    if (ChangeSideFile(vehicles_, "VehFile",
                       QStringLiteral("Would you like this new vehicle file added to the current cfg file?")))
        vehicleIdPane_->Refresh();
}

void CTuneloftView::OnChangeSkillFile()
{
    if (ChangeSideFile(skills_, "RpgFile",
                       QStringLiteral("Would you like this new skil file added to the current cfg file?"))) {
        skillIdPane_->Refresh();
        // The skill file serves two panes, the id list and the logic editor, so both are brought
        // up to date.
        skillLogicPane_->SetSkillSet(skills_.Get(), skills_.File().Path(), true);
    }
}

void CTuneloftView::TakeFolderOf(const QString& path)
{
    // Made absolute, so a later change of the working directory does not shift the folder.
    lookupFolder_ = QFileInfo(path).absolutePath();
}

void CTuneloftView::EnableGraphicPreviews(int on)
{
    // The pane is null until CreatePanes runs, so a setting that arrives earlier is dropped.
    if (graphicPane_)
        graphicPane_->EnablePreview(on != 0);
}

// Stores the last edit, which no selection change would commit any more. The result is 1 whether
// or not there was anything to store.
int CTuneloftView::CommitForClose()
{
    CommitPane();
    return 1;
}

QRect CTuneloftView::GetLayoutSize() const
{
    // sharing_ places the tree and the panes, so the size comes from it. OnInitialUpdate hands the
    // same size to the frame to learn how much room there is.
    return sharing_.LayoutSize();
}

} // namespace tuneloft
