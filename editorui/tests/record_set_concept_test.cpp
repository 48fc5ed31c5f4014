// Every record set the editors edit has the kit's shape; sets of another shape do not.
#include <memory>

#include "editorui/record_set_concept.h"
#include "library/item_set.h"
#include "library/skill_set.h"
#include "test_record_set.h"
#include "vehicles/vehicle_set.h"

using namespace library;
using namespace vehicles;
using namespace editorui;

namespace {

static_assert(RecordSet<ItemSet>);
static_assert(RecordSet<VehicleSet>);
static_assert(RecordSet<SkillSet>);
static_assert(RecordSet<kit_test::TestRecordSet>);
static_assert(std::is_same_v<RecordOf<ItemSet>, ItemRecord>);
static_assert(std::is_same_v<RecordOf<SkillSet>, SkillRecord>);

struct Rec {
    int id = 0;
};

// The full shape; each variant below lacks or bends one member.
template <typename AddAnswer, bool kFindById = true, bool kIsFull = true>
struct Shaped {
    static constexpr int kCapacity = 2;
    int Count() const { return 0; }
    Rec* At(int) const { return nullptr; }
    AddAnswer Add(std::unique_ptr<Rec>) { return AddAnswer{}; }
    void RemoveById(int) {}
    Rec* FindById(int) const requires kFindById { return nullptr; }
    bool IsFull() const requires kIsFull { return false; }
};

static_assert(RecordSet<Shaped<RecordAddResult>>);
// An Add that answers only yes or no does not say why it refused.
static_assert(!RecordSet<Shaped<bool>>);
static_assert(!RecordSet<Shaped<RecordAddResult, false>>);
static_assert(!RecordSet<Shaped<RecordAddResult, true, false>>);

// Records by another name than At.
struct NamedOtherwise {
    static constexpr int kCapacity = 2;
    int Count() const { return 0; }
    Rec* Record(int) const { return nullptr; }
    RecordAddResult Add(std::unique_ptr<Rec>) { return {}; }
    void RemoveById(int) {}
    Rec* FindById(int) const { return nullptr; }
    bool IsFull() const { return false; }
};
static_assert(!RecordSet<NamedOtherwise>);

} // namespace
