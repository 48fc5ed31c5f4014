#pragma once
// Where a record tree puts the records of a file: a top folder per record kind with the first id
// a new record of the kind is given, the folder of records of no kind, and the group folders
// below the kind folders. Each program passes its own table.
#include <QString>
#include <vector>

namespace editorui {

struct RecordTreeKind {
    int typeCode;
    // Null: the kind has no folder of its own; its group folders sit at the root.
    const char* folder;
    int firstNewId;
    // Records of the kind always sit in the default group folder, which their group becomes.
    bool defaultGroupOnly = false;
};

struct RecordTreePolicy {
    // The top folders, added in this order (the tree sorts them).
    std::vector<RecordTreeKind> kinds;
    // The folder of the records of no kind above; null: such records get no node.
    const char* otherFolder = nullptr;
    // Null: records sit in their kind's folder. Else a folder per group text below each top
    // folder, each top folder starting with this one.
    const char* defaultGroup = nullptr;
    // The message that refuses an id another record holds: %1 the id, %2 the holder's name.
    QString takenIdMessage;

    const RecordTreeKind* FindKind(int typeCode) const
    {
        for (const RecordTreeKind& kind : kinds) {
            if (kind.typeCode == typeCode) {
                return &kind;
            }
        }
        return nullptr;
    }
};

} // namespace editorui
