#pragma once
// Records made for a test by id and name, of any kind, into any set that takes them.
#include <memory>
#include <string>
#include <utility>

namespace editorui::testing {

// Adds a record of `Kind` with `id` and `name` to `set` and answers it.
template <typename Kind, typename Set>
Kind& AddNamed(Set& set, int id, std::string name)
{
    auto record = std::make_unique<Kind>();
    record->id = id;
    record->name = std::move(name);
    Kind& added = *record;
    set.Add(std::move(record));
    return added;
}

} // namespace editorui::testing
