/*
 * Lists the sprite files of one folder in an order blind to letter case and steps from one of them
 * to its neighbours. List filters directory entries through IsSpritePath, and Neighbours searches
 * the list it is given with the same lowercase folding that the sort uses.
 */
#include "spritetools/spriteforge/model/sprite_folder.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace spriteforge::model {

namespace {

std::string Lower(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

} // namespace

bool SpriteFolder::IsSpritePath(const std::string& path)
{
    const std::string name = FileName(path);
    const size_t dot = name.find_last_of('.');
    // The dot is sought in the file name alone, so one in a folder name does not count. "tree.CFS"
    // yields ".CFS", folded to ".cfs".
    return dot != std::string::npos && Lower(name.substr(dot)) == ".cfs";
}

std::string SpriteFolder::FileName(const std::string& path)
{
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::vector<std::string> SpriteFolder::List(const std::string& folder)
{
    std::vector<std::string> files;
    std::error_code ec;
    // A folder that cannot be opened sets ec and gives an empty list instead of an exception.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end && files.size() < kMaxFiles;
         it.increment(ec)) {
        if (it->is_regular_file(ec) && IsSpritePath(it->path().filename().string()))
            files.push_back(it->path().string());
    }
    std::sort(files.begin(), files.end(),
              [](const std::string& a, const std::string& b) { return Lower(a) < Lower(b); });
    return files;
}

std::optional<std::pair<std::string, std::string>> SpriteFolder::Neighbours(const std::vector<std::string>& files,
                                                                            const std::string& current)
{
    const std::string key = Lower(current);
    for (size_t i = 0; i < files.size(); ++i)
        if (Lower(files[i]) == key) {
            const size_t n = files.size();
            // Adding n first keeps the unsigned index from going below zero: of 3 files, the first
            // has (0 + 3 - 1) % 3 = 2 as its previous.
            return std::make_pair(files[(i + n - 1) % n], files[(i + 1) % n]);
        }
    return std::nullopt;
}

} // namespace spriteforge::model
