// A map the level editor refuses opens no window and changes nothing, whichever way it was opened; a save it refuses
// loses nothing.
#include <span>
#include <string>

#include "editor/model/map_file.h"
#include "editor/tests/editor_fixture.h"
#include "platform/testing/refused_open_table.h"
#include "platform/testing/refused_save_table.h"
#include "platform/ui/services/file_path.h"

namespace editor {
namespace {

using platform::testing_support::RefusedKind;

class EditorOpening : public EditorTest {
protected:
    static constexpr uint64_t kMaxFileBytes = model::MapFile::kMaxFileBytes;

    bool StartProgram(const QStringList& files)
    {
        Stop();
        return ProgramTest::Start(files) && Frame();
    }
    // A map with one tile set, saved by the editor.
    QString WriteDocument()
    {
        const QString path = Path(QStringLiteral("good.map"));
        if (QFile::exists(path))
            return path;
        Start();
        app->OnFileNew();
        Session()->Map().Tile(5, 6).SetPhysics(3);
        EXPECT_TRUE(Doc()->DoSave(path));
        Stop();
        return path;
    }
    static QString Contents(platform::Document* doc)
    {
        auto* map = dynamic_cast<CEditorDoc&>(*doc).Map();
        if (!map)
            return QStringLiteral("(no map)");
        QString used;
        for (size_t i = 0; i < map->Tiles().size(); ++i)
            if (map->Tiles()[i].IsUsed())
                used += QStringLiteral("%1:%2 ").arg(i).arg(map->Tiles()[i].Physics());
        return used;
    }
    // What cannot be opened is refused as every program refuses it; whatever the map reader refuses
    // is damaged; a missing map opens as a new one of that name.
    std::optional<QString> Refusal(RefusedKind kind, const QString& path)
    {
        std::string why;
        switch (kind) {
        case RefusedKind::kTooLarge: why = "the file is larger than " + std::to_string(kMaxFileBytes) + " bytes"; break;
        case RefusedKind::kFolder:
        case RefusedKind::kPipe:
        case RefusedKind::kWriteOnly:
        case RefusedKind::kInClosedFolder:
        case RefusedKind::kNameNotUtf8: return platform::testing_support::FrameworkRefusal(kind, path);
        case RefusedKind::kMissing: return std::nullopt;
        default: {
            const QByteArray bytes = ReadFile(path);
            model::MapFileContents contents;
            EXPECT_FALSE(model::MapFile::Parse(
                std::span(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())), contents, why));
        }
        }
        return QStringLiteral("The map file %1 is damaged and was not read: %2.")
            .arg(platform::FromFilePath(platform::ToFilePath(path).string()), platform::DecodeFileName(why));
    }
    // The map cut in its header; and a file of zeros the size of a map, which holds no version.
    QByteArray KindBytes(RefusedKind kind)
    {
        const QByteArray map = ReadFile(WriteDocument());
        return kind == RefusedKind::kCut ? map.left(100) : QByteArray(map.size(), '\0');
    }
};

} // namespace
} // namespace editor

namespace platform::testing_support {
INSTANTIATE_TYPED_TEST_SUITE_P(Editor, RefusedOpenTest, editor::EditorOpening);
INSTANTIATE_TYPED_TEST_SUITE_P(Editor, RefusedSaveTest, editor::EditorOpening);
} // namespace platform::testing_support
