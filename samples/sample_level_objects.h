#pragma once
// The sample level objects file's records: every kind of level object once, naming only the
// archives, sprites and sounds of the sample blob directory.
class LioSet;

// Ids 1 to 10 in type-code order; the nested object names a file that is not part of the set.
void FillSampleLevelObjects(LioSet& objects);
