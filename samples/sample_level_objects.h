#pragma once
// The sample level objects file's records: every kind of level object once, naming only the
// archives, sprites and sounds of the sample blob directory.
namespace propwright::records {
class LioSet;
}

namespace samples {

// Ids 1 to 10 in type-code order; the nested object names a file that is not part of the set.
void FillSampleLevelObjects(propwright::records::LioSet& objects);

} // namespace samples
